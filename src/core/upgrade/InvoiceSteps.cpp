// The steps that move an invoice's charges out of its own row and into lines.
#include "core/schema/Schema.h"
#include "core/upgrade/Steps.h"
#include "platform/db/Structure.h"

namespace tarn {
namespace {

// These two stand while an invoice has both its own hours and lines of additional charges.
const QString kInterimInvoicePrep =
    "SELECT tblInvoice.InvoiceID, tblInvoice.InvoiceDate, tblInvoice.InvoiceRange, tblClient.ClientName, "
    "tblClient.Street, tblClient.Suite, tblClient.City, tblClient.State, tblClient.ZIP, "
    "tblClient.ContactFirst, "
    "tblClient.ContactLast, tblInvoice.Terms, tblProject.ProjectDescription, tblProject.PONumber, "
    "tblInvoice.Rate, tblInvoice.Hours, tblInvoice.InvoiceAmt, qaggClientBalance.ClientBalance, "
    "tblBiller.BillerName, tblBiller.BillerStreet, tblBiller.BillerSuite, tblBiller.BillerCity, "
    "tblBiller.BillerState, tblBiller.BillerZip, tblBiller.BillerVoice, tblBiller.BillerFax, "
    "tblBiller.BillerEmail, tblBiller.BillerInternet, tblBiller.BillerMessage "
    "FROM tblBiller, ((tblClient INNER JOIN qaggClientBalance ON tblClient.ClientName = "
    "qaggClientBalance.ClientName) INNER JOIN tblInvoice ON tblClient.ClientName = tblInvoice.ClientName) "
    "INNER JOIN tblProject ON (tblClient.ClientID = tblProject.ClientID) AND "
    "(tblInvoice.ProjectDescription = tblProject.ProjectDescription) ORDER BY tblInvoice.InvoiceID";

// The left join keeps an invoice without additional charges as one row whose item fields are Null.
// An invoice with two charges gives two rows that repeat its header, hours and amount.
const QString kInterimInvoice =
    "SELECT qselInvoicePrep.InvoiceID, qselInvoicePrep.InvoiceDate, qselInvoicePrep.InvoiceRange, "
    "qselInvoicePrep.ClientName, qselInvoicePrep.Street, qselInvoicePrep.Suite, qselInvoicePrep.City, "
    "qselInvoicePrep.State, qselInvoicePrep.ZIP, qselInvoicePrep.ContactFirst, qselInvoicePrep.ContactLast, "
    "qselInvoicePrep.Terms, qselInvoicePrep.ProjectDescription, qselInvoicePrep.PONumber, "
    "qselInvoicePrep.Rate, qselInvoicePrep.Hours, tblInvoiceItems.ItemDescription, "
    "tblInvoiceItems.ItemCharge, qselInvoicePrep.InvoiceAmt, qselInvoicePrep.ClientBalance, "
    "qselInvoicePrep.BillerName, qselInvoicePrep.BillerStreet, qselInvoicePrep.BillerSuite, "
    "qselInvoicePrep.BillerCity, qselInvoicePrep.BillerState, qselInvoicePrep.BillerZip, "
    "qselInvoicePrep.BillerVoice, qselInvoicePrep.BillerFax, qselInvoicePrep.BillerEmail, "
    "qselInvoicePrep.BillerInternet, qselInvoicePrep.BillerMessage "
    "FROM qselInvoicePrep LEFT JOIN tblInvoiceItems ON qselInvoicePrep.InvoiceID = tblInvoiceItems.InvoiceID";

// The values are gone after this, so a caller first copies whatever it wants to keep.
void DeleteFields(Database& database, const QString& table, const QStringList& fields)
{
    for (const QString& field : fields)
        Structure(database).DeleteField(table, field);
}

// For queries that the file already has; a new one goes through CreateQuery. A name that the
// schema does not know throws in SchemaQueryText.
void UseCurrentQueries(Database& database, const QStringList& names)
{
    for (const QString& name : names)
        Structure(database).SetQueryText(name, SchemaQueryText(name));
}

// By way of the negative numbers, so that no line meets its neighbour's key.
void MoveLinesUp(Database& database)
{
    database.ExecuteStrict("UPDATE tblInvoiceItems SET ItemID = 0 - ItemID");
    // Now -1 becomes 2 and -2 becomes 3, which leaves number 1 free in each invoice for the line
    // with its hours.
    database.ExecuteStrict("UPDATE tblInvoiceItems SET ItemID = 1 - ItemID");
}

} // namespace

// Builds the first form of the table, with ItemDescription and ItemCharge, and not the one in
// Tables.cpp. ConvertInvoiceItems starts from exactly these fields, so this definition must not
// follow later changes of the schema.
void CreateInvoiceItems(Database& database)
{
    Structure structure(database);
    structure.CreateTable({"tblInvoiceItems",
                           {{"InvoiceID", FieldType::Long},
                            {"ItemID", FieldType::Integer},
                            {"ItemDescription", FieldType::Text, 30, true},
                            {"ItemCharge", FieldType::Currency}},
                           {"InvoiceID", "ItemID"}});
    structure.AddRelation({"tblInvoiceItemstblInvoice",
                           "tblInvoice",
                           {"InvoiceID"},
                           "tblInvoiceItems",
                           {"InvoiceID"},
                           RelationDef::kCascadeDelete | RelationDef::kCascadeUpdate});
    // A text that is too long must not cost the invoice its charge.
    database.ExecuteStrict("INSERT INTO tblInvoiceItems (InvoiceID, ItemID, ItemCharge, ItemDescription) "
                           "SELECT InvoiceID, 1, AdditionalCharge, Left(AdditionalDescription, 30) "
                           "FROM tblInvoice WHERE AdditionalCharge > 0");
    // Only now, after the insert has read them, may the two fields go. An invoice with no charge,
    // or a charge of zero, gets no line.
    DeleteFields(database, "tblInvoice", {"AdditionalCharge", "AdditionalDescription"});
    // qselInvoice reads from qselInvoicePrep, so the latter is created first.
    structure.CreateQuery("qselInvoicePrep", kInterimInvoicePrep);
    structure.SetQueryText("qselInvoice", kInterimInvoice);
}

// Puts the longest overdue invoice first. One that is 45 days old with terms "Net 30" counts 45 -
// 30 = 15, since Val reads the number after the third character; "Due Upon Receipt" has none there
// and counts the full 45. The stored text is cut at its first semicolon so that the ORDER BY can
// follow.
void SortReceivablesByAge(Database& database)
{
    Structure structure(database);
    structure.SetQueryText(
        "qaggAcctsReceivable",
        structure.QueryText("qaggAcctsReceivable").section(u';', 0, 0) +
            " ORDER BY DateDiff('d',[InvoiceDate],Now())-Val(Mid$([tblInvoice].[Terms],4)) DESC");
}

void ConvertInvoiceItems(Database& database)
{
    Structure structure(database);
    MoveLinesUp(database);
    structure.AppendField("tblInvoiceItems", {"ItemQty", FieldType::Single});
    structure.AppendField("tblInvoiceItems", {"ItemDesc", FieldType::Text, 50});
    structure.AppendField("tblInvoiceItems", {"ItemRate", FieldType::Currency});
    // A quantity of 1 keeps the amount: a charge of 25 becomes 1 at 25.
    database.ExecuteStrict("UPDATE tblInvoiceItems SET ItemQty = 1, ItemRate = ItemCharge");
    // ItemDesc is added without leave to hold an empty text, so a line with no description keeps
    // Null.
    database.ExecuteStrict(
        "UPDATE tblInvoiceItems SET ItemDesc = ItemDescription WHERE ItemDescription <> ''");
    DeleteFields(database, "tblInvoiceItems", {"ItemDescription", "ItemCharge"});

    database.ExecuteStrict(
        "INSERT INTO tblInvoiceItems SELECT InvoiceID, 1 As ItemID, 'Hourly Consultation ' & "
        "IIf(IsNull(InvoiceRange), '', InvoiceRange) As ItemDesc, Hours As ItemQty, "
        "Rate As ItemRate FROM tblInvoice");
    structure.AppendField("tblInvoice", {"PONumber", FieldType::Text, 30});
    DeleteFields(database, "tblInvoice", {"Rate", "Hours", "InvoiceAmt"});
    // An invoice whose project description no longer matches any project keeps a Null PONumber.
    database.Execute("Update tblProject INNER JOIN tblInvoice ON tblProject.ProjectDescription = "
                     "tblInvoice.ProjectDescription Set tblInvoice.PONumber = tblProject.PONumber");

    // The two invoice queries follow in the same run, once the unmasked fields that they read are there.
    structure.CreateQuery("qaggInvoiceTotal", SchemaQueryText("qaggInvoiceTotal"));
    // This also replaces the text that SortReceivablesByAge gave to qaggAcctsReceivable.
    UseCurrentQueries(
        database, {"qaggClientBilledTotal", "qaggClientBalance", "qselOpenInvoices", "qaggAcctsReceivable"});
}

// Must run once per file: ReportID is numbered automatically, so a second run would simply list
// the report again.
void CreateBillingQuery(Database& database)
{
    Structure(database).CreateQuery("qselBilling", SchemaQueryText("qselBilling"));
    database.ExecuteStrict("INSERT INTO tblReport (ReportName, ReportFileName, ReportType) "
                           "VALUES ('Billing History', 'Billing.rpt', 'D')");
}

// A run that passes through ConvertInvoiceItems gets its final invoice queries here, after
// AddNoMaskFields.
void UpdateInvoiceQueries(Database& database)
{
    UseCurrentQueries(database, {"qselInvoicePrep", "qselInvoice"});
}

} // namespace tarn
