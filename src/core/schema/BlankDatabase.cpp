// Builds the database that a new firm starts with.
#include "core/schema/Schema.h"
#include "platform/db/Structure.h"

namespace tarn {
namespace {

void AddFirstRows(Database& database)
{
    database.ExecuteStrict("INSERT INTO tblVersion (Version, InvStart) VALUES (?, 1)", {kSchemaVersion});
    database.ExecuteStrict("INSERT INTO tblBiller (BillerName) VALUES (Null)");

    int termsId = 0;
    // Queries read these words: the days until due are the number from the fourth character on, so
    // "Net 30" gives 30 and "Due Upon Receipt" 0, and "Prepaid" is matched whole to leave an
    // invoice out of the balances. TermsID runs from 1 to 6 in this order.
    for (const char* terms : {"Due Upon Receipt", "Net 10", "Net 15", "Net 30", "Net 60", "Prepaid"})
        database.ExecuteStrict("INSERT INTO tblTerms (TermsID, Terms) VALUES (?, ?)", {++termsId, terms});

    // Printing knows the last three by their numbers.
    const Values reports[] = {
        {1, "Times by Date", "TimesByDate.rpt", "S"},
        {2, "Times by Employee", "TimesByEmployee.rpt", "S"},
        {3, "Times by Client", "TimesByClient.rpt", "S"},
        {4, "Times by Project", "TimesByProject.rpt", "S"},
        {5, "Accounts Receivable", "Receivables.rpt", "D"},
        {6, "Client Payment History", "PaymentHistory.rpt", "D"},
        {7, "Billing History", "Billing.rpt", "D"},
    };
    // No columns are named, so the values must stand in the order of tblReport's fields.
    for (const Values& report : reports)
        database.ExecuteStrict("INSERT INTO tblReport VALUES (?, ?, ?, ?)", report);

    // With these a new user can type a task and start the timer at once.
    database.ExecuteStrict("INSERT INTO tblEmployee (LastName) VALUES ('Default Employee')");
    database.ExecuteStrict("INSERT INTO tblClient (ClientName) VALUES ('Default Client')");
    // LastAutoNumber() must be read before another insert, as it supplies the ClientID of the
    // client just added.
    database.ExecuteStrict(
        "INSERT INTO tblProject (ClientID, ProjectID, ProjectDescription) VALUES (?, 1, 'Default Project')",
        {database.LastAutoNumber()});
}

} // namespace

void CreateBlankDatabase(const QString& path)
{
    Database database = Database::Create(path);
    // Tables, relations, queries and first rows are committed together, so an error on the way
    // commits none of them; the file itself is created before.
    Transaction transaction(database);
    Structure structure(database);
    for (const TableDef& table : SchemaTables())
        structure.CreateTable(table);
    for (const RelationDef& relation : SchemaRelations())
        structure.AddRelation(relation);
    for (const QueryDef& query : SchemaQueries())
        structure.CreateQuery(query.name, query.text);
    AddFirstRows(database);
    transaction.Commit();
}

} // namespace tarn
