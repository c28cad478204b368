/*
 * Builds a database in an earlier layout by altering copies of the current schema's table
 * definitions and leaving out a table and some relations. Tables are made first, because the
 * relations, queries and rows refer to them. The rows go in last, so they have to satisfy the
 * relations added by then. Everything after the creation of the file happens inside one
 * transaction, which is committed at the end.
 */
#include "support/OldDatabase.h"

#include "core/schema/Schema.h"
#include "platform/db/Structure.h"

namespace tarn {
namespace {

// Takes its table by value, so the edits below never reach the schema's own definition.
TableDef AsItWas(TableDef table)
{
    // PONumber goes from tblInvoice alone; a field of that name in another table stays.
    std::erase_if(table.fields, [&](const FieldDef& field) {
        return field.name.endsWith("NoMask") || field.name == "Comments" || field.name == "InvStart" ||
               (field.name == "PONumber" && table.name == "tblInvoice");
    });
    // The suffix catches both State and BillerState. Such a field is replaced whole by a text of
    // 20, wide enough for 'Vermont'. The zero-length setting comes after that, or the replacement
    // would undo it.
    for (FieldDef& field : table.fields) {
        if (field.name.endsWith("State") || field.name == "PaymentMethod" || field.name == "CreditCardType")
            field = {field.name, FieldType::Text, 20};
        field.allowZeroLength = field.name == "FAX" && table.name == "tblClient";
    }
    // Added after the loop, so that it does not reset their settings. Their order matters, because
    // the invoice rows below name no columns: 75, 1.5, 132.5, 20 means 75 * 1.5 + 20 = 132.5.
    if (table.name == "tblInvoice") {
        table.fields.insert(table.fields.end(), {{"Rate", FieldType::Currency},
                                                 {"Hours", FieldType::Single},
                                                 {"InvoiceAmt", FieldType::Currency},
                                                 {"AdditionalCharge", FieldType::Currency},
                                                 {"AdditionalDescription", FieldType::Text, 50, true}});
    }
    return table;
}

void AddRows(Database& database)
{
    // A row without a column list gives a value for every column in table order, so it must change
    // together with AsItWas. Pieces of one row have no comma between them; a comma would split it
    // into two statements.
    for (const char* row : {
             "tblVersion VALUES ('Version 2.0 Beta 1')",
             "tblBiller (BillerName, BillerState, BillerZip) VALUES ('Firm', 'VT', '05401')",
             "tblTerms VALUES (1, 'On receipt')",
             "tblReport VALUES (6, 'Client Payment History', 'PaymentHistory.rpt', 'D')",
             "tblEmployee (EmployeeID, LastName, State, Phone) VALUES (1, 'Adams', 'Vermont', '(555) "
             "000-1111')",
             "tblClient (ClientID, ClientName, State, ZIP, FAX) VALUES (1, 'Acme', 'NY', '10001-1234', '')",
             "tblProject VALUES (1, 1, 'Design', 75, 'PO-7')",
             "tblProject VALUES (9, 1, 'Orphan', 10, Null)",
             "tblTask VALUES (1, 'Coding')",
             "tblTime VALUES (1, #3/2/00 9:00 AM#, #3/2/00 10:30 AM#, 1, 1, 1, 1, True, 'DESK')",
             "tblArchive VALUES (7, #3/2/99 9:00 AM#, #3/2/99 10:00 AM#, 1, 1, 1, 1, True, 'DESK')",
             "tblInvoice VALUES (1, 'Acme', 'Design', 'Net 30', #4/1/00#, 'March', Null, 75, 1.5, 132.5, 20, "
             "'Travel to the site and back again by train')",
             "tblInvoice VALUES (2, 'Acme', 'Design', 'Net 30', #5/1/00#, Null, Null, 80, 2, 165, 5, '')",
             "tblInvoice VALUES (3, 'Acme', Null, 'Net 30', #6/1/00#, 'May', Null, 80, 1, 80, 0, Null)",
             "tblPayment (InvoiceID, PaymentDate, PaymentAmt) VALUES (1, #4/9/00#, 100)",
             "tblPayment (InvoiceID, PaymentDate, PaymentAmt, PaymentMethod, CreditCardType, "
             "CreditCardNumber) "
             "VALUES (2, #5/9/00#, 165, 'Credit Card', 'Store Card', '1234')",
         })
        database.ExecuteStrict(QString("INSERT INTO ") + row);
}

} // namespace

void CreateFirstVersionDatabase(const QString& path)
{
    Database database = Database::Create(path);
    Transaction transaction(database);
    Structure structure(database);
    for (const TableDef& table : SchemaTables()) {
        if (table.name != "tblInvoiceItems")
            structure.CreateTable(AsItWas(table));
    }
    // The first table was not created above. Without the relations of tblProject, project rows go
    // in unchecked against a parent.
    for (const RelationDef& relation : SchemaRelations()) {
        if (relation.foreignTable != "tblInvoiceItems" && relation.foreignTable != "tblProject")
            structure.AddRelation(relation);
    }

    for (const QString kept :
         {"qselTimes", "qaggInvoicePaymentTotals", "qaggClientPaymentTotal", "qselClientPaymentHistory"})
        structure.CreateQuery(kept, SchemaQueryText(kept));
    // All four get the same text, which needs nothing but tblInvoice.
    for (const QString rewritten :
         {"qselReportTimes", "qselInvoice", "qselOpenInvoices", "qaggClientBilledTotal"})
        structure.CreateQuery(rewritten, "SELECT * FROM tblInvoice");
    structure.CreateQuery("qaggClientBalance", "SELECT ClientName, 0 AS ClientBalance FROM tblClient");
    structure.CreateQuery("qaggAcctsReceivable", "SELECT InvoiceID FROM tblInvoice;\r\n");

    AddRows(database);
    transaction.Commit();
}

} // namespace tarn
