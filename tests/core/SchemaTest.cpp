/*
 * Runs the shipped template's tables, saved queries and cascading deletes on a small set of rows
 * and compares the results as text, with fields parted by | and rows by semicolons. Each test of
 * the fixture works on its own copy of the template, so the AutoNumber values are known and appear
 * in the expected rows. The default client, employee and project come with the template and have
 * number 1. Many amounts sit on rounding edges, and changing one upsets several expected balances.
 */
#include "core/schema/Schema.h"

#include "core/libTarnwick.h"
#include "platform/db/Structure.h"
#include "support/Rows.h"
#include "support/Sandbox.h"

namespace tarn {
namespace {

Database OpenCopyOfTemplate()
{
    QFile::copy(ShippedFile(kTemplateName), gDatabasePath);
    return OpenDatabase();
}

class Schema : public Sandbox {
protected:
    // The table may carry its column list; without one a row has to give a value for each column
    // in the table's order.
    void Add(const QString& table, const QStringList& rows)
    {
        for (const QString& row : rows)
            database.ExecuteStrict("INSERT INTO " + table + " VALUES (" + row + ")");
    }

    // Acme owes 62.25 + 100 - 20 - 20 on invoice 1 and a cent on invoice 2; Bolt has only prepaid or empty
    // invoices; Cole has overpaid invoice 5 by a cent and owes half a cent, to the cent one, on invoice 6.
    void AddBilling()
    {
        // Default Client has ID 1, so these become 2, 3 and 4.
        Add("tblClient (ClientName)", {"'Acme'", "'Bolt'", "'Cole'"});
        // Invoices point to a client by name, not by ID, and ACME has to count as Acme.
        Add("tblInvoice (ClientName, Terms, InvoiceDate)",
            {"'Acme', 'Net 30', #12/1/26#", "'ACME', Null, #12/6/26#", "'Bolt', 'Prepaid', #12/1/26#",
             "'Bolt', 'Net 10', #12/1/26#", "'Cole', 'Net 10', #11/1/26#", "'Cole', 'Net 10', #11/1/26#"});
        // Invoice 1 gets item 2 before item 1, so that the item order in the results cannot come
        // from the order of entry.
        Add("tblInvoiceItems",
            {"1, 2, 2, 'Parts', 50", "1, 1, 0.83, 'Work', 75", "2, 1, 1, 'Big', 1234567.89",
             "3, 1, 1, 'Paid', 40", "5, 1, 1, 'Small', 0.10", "6, 1, 0.5, 'Tiny', 0.01"});
        Add("tblPayment (InvoiceID, PaymentDate, PaymentAmt)",
            {"1, #12/5/26#, 20", "1, #12/5/26#, 20", "2, #12/7/26#, 1234567.88", "3, #12/1/26#, 40",
             "5, #11/2/26#, 0.11"});
    }

    void AddTimes()
    {
        Add("tblTask (TaskDescription)", {"'Design'"});
        // The first entry crosses midnight and lasts 50 minutes. The second is the earlier one, so
        // entry order and date order differ.
        Add("tblTime (StartTime, EndTime, EmployeeID, ClientID, ProjectID, TaskID, Billable)",
            {"#12/2/26 11:30 PM#, #12/3/26 12:20 AM#, 1, 1, 1, 1, True",
             "#12/1/26 9:00#, #12/1/26 11:30#, 1, 1, 1, 1, False"});
    }

    Database database = OpenCopyOfTemplate();
};

TEST_F(Schema, TheShippedTemplateHasTheStructureAndANewFirmsRows)
{
    const Structure structure(database);
    for (const TableDef& table : SchemaTables())
        EXPECT_EQ(structure.Table(table.name), table) << table.name.toStdString();
    EXPECT_EQ(structure.Relations(), SchemaRelations());

    EXPECT_EQ(Rows(database, "tblVersion"), "Version 2.88|1");
    EXPECT_EQ(Rows(database, "tblSecurity"), "");
    // Biller and employee are not joined to the rest, so a second row in either would double the
    // result.
    EXPECT_EQ(Rows(database, "SELECT ClientName, Terms, ProjectDescription, HourlyRate, LastName "
                             "FROM tblBiller, tblEmployee, tblClient c, tblTerms t, tblProject p "
                             "WHERE t.TermsID = c.TermsID AND p.ClientID = c.ClientID"),
              "Default Client|Due Upon Receipt|Default Project|0|Default Employee");
}

TEST_F(Schema, TheBillingQueriesOnASmallFirm)
{
    AddBilling();
    // Acme is billed 162.25 + 1234567.89 = 1234730.14 and has paid 40 + 1234567.88, which leaves
    // 122.26. Bolt's prepaid 40 counts neither as billed nor as paid. Settled and empty invoices
    // drop out of qselOpenInvoices, but an overpaid one stays with its negative balance. Past due
    // counts to 12/16/26: Net 10 from 11/1 gives 35 days, and an invoice without terms is due on
    // its own date, so 12/6 gives 10. Equal payments on one day must remain two rows.
    const std::pair<const char*, const char*> cases[] = {
        {"qaggInvoiceTotal",
         "1|162.25|162.25|0; 2|1234567.89|1234567.89|0; 3|40|40|0; 5|0.1|0.1|0; 6|0.01|0.01|0"},
        {"qaggInvoicePaymentTotals",
         "1|40|True; 2|1234567.88|True; 3|40|True; 4|Null|True; 5|0.11|True; 6|Null|True"},
        {"qaggClientBilledTotal", "Acme|1234730.14; Bolt|0; Cole|0.11"},
        {"qaggClientPaymentTotal", "Acme|1234607.88|True; Bolt|Null|True; Cole|0.11|True"},
        {"qaggClientBalance", "Acme|122.26; Bolt|0; Cole|0"},
        {"SELECT InvoiceID, ClientBalance FROM qselInvoicePrep", "1|122.26; 2|122.26; 3|0; 4|0; 5|0; 6|0"},
        {"SELECT InvoiceID, ItemDesc FROM qselInvoice WHERE InvoiceID In (1, 4)", "1|Work; 1|Parts; 4|Null"},
        {"SELECT InvoiceID, InvoiceAmt, SumOfPaymentAmt, Balance FROM qselOpenInvoices",
         "1|162.25|40|122.25; 2|1234567.89|1234567.88|0.01; 5|0.1|0.11|-0.01; 6|0.01|Null|0.01"},
        {"SELECT InvoiceID, InvoiceBalance, DateDue, PastDue FROM qaggAcctsReceivable",
         "5|-0.01|Null|35; 6|0.01|Null|35; 2|0.01|Null|10; 1|122.25|2026-12-31 00:00:00|Null"},
        {"SELECT ItemID, ItemQty, ItemDesc, ItemRate, ItemType FROM qselBilling WHERE InvoiceID = 1",
         "1|0.83|Work|75|0; 2|2|Parts|50|0; 0|1|Payment - 12/5/2026|20|1; 0|1|Payment - 12/5/2026|20|1"},
        {"SELECT PaymentID, PaymentMethod, PaymentAmt FROM qselClientPaymentHistory WHERE ClientName = "
         "'acme'",
         "1|Check|20; 2|Check|20; 3|Check|1234567.88"},
    };
    for (const auto& [source, rows] : cases)
        EXPECT_EQ(Rows(database, source), rows) << source;

    // 17.5 % of 162.25 is 28.39375, of 1234567.89 it is 216049.38075 and of the 1.00 on invoice 4, 0.175.
    ChargeVat("17.5");
    Add("tblInvoiceItems", {"4, 1, 1, 'Late', 1"});
    // Tax is rounded for each invoice and then added up: Acme owes 1234730.14 + 28.39 + 216049.38
    // - 1234607.88 = 216200.03. On the bill it is a line numbered after the last item, with the
    // net amount as quantity and the rate as a fraction.
    const std::pair<const char*, const char*> taxed[] = {
        {"SELECT InvoiceID, InvoiceAmt, InvoiceVAT FROM qaggInvoiceTotal WHERE InvoiceID In (1, 4)",
         "1|190.64|28.39; 4|1.18|0.18"},
        {"qaggClientBalance", "Acme|216200.03; Bolt|1.18; Cole|0.02"},
        {"SELECT InvoiceID, Balance FROM qselOpenInvoices", "1|150.64; 2|216049.39; 4|1.18; 5|0.01; 6|0.01"},
        {"SELECT ItemID, ItemQty, ItemDesc, ItemRate, ItemAmt, ItemType FROM qselBilling WHERE InvoiceID = 1",
         "1|0.83|Work|75|62.25|0; 2|2|Parts|50|100|0; 3|162.25|Value Added Tax|0.175|28.39|0; "
         "0|1|Payment - 12/5/2026|20|20|1; 0|1|Payment - 12/5/2026|20|20|1"},
    };
    for (const auto& [source, rows] : taxed)
        EXPECT_EQ(Rows(database, source), rows) << source;

    UseRegion("de_DE");
    EXPECT_EQ(Rows(database, "SELECT ItemDesc, ItemRate FROM qselBilling WHERE InvoiceID = 5"),
              "Small|0.1; Value Added Tax|0.175; Payment - 2.11.2026|0.11");

    // A rate of more than four decimals is not cut short.
    ChargeVat("8.875");
    // 162.25 * 0.08875 is 14.3996875 and gives 14.40; with the rate cut to 0.0887 it would be
    // 14.39.
    EXPECT_EQ(Rows(database, "SELECT ItemRate, ItemAmt FROM qselBilling WHERE ItemDesc = 'Value Added Tax' "
                             "AND InvoiceID = 1"),
              "0.08875|14.4");
}

// Report layouts and other programs read these columns by their places: what is new comes after them.
TEST_F(Schema, TheReportQueriesKeepTheirColumnsInPlaceAndAddTheLineAmountLast)
{
    const auto names = [&](const QString& query) {
        QStringList list;
        const Recordset rows = database.OpenRecordset(query);
        for (const Column& column : rows.Columns())
            list += column.name;
        return list.join(", ");
    };
    EXPECT_EQ(names("qselInvoice"),
              "InvoiceID, InvoiceDate, InvoiceRange, ClientName, Street, Suite, City, State, ZIP, ZipNoMask, "
              "ContactFirst, ContactLast, Terms, PONumber, ItemDesc, ItemQty, ItemRate, ClientBalance, "
              "BillerName, BillerStreet, BillerSuite, BillerCity, BillerState, BillerZip, BillerZipNoMask, "
              "BillerVoice, BillerVoiceNoMask, BillerFax, BillerFaxNoMask, BillerEmail, BillerInternet, "
              "BillerMessage, ItemAmt, AmountsReadable");
    EXPECT_EQ(names("qselBilling"),
              "InvoiceID, ClientName, ProjectDescription, Terms, InvoiceDate, InvoiceRange, Notes, PONumber, "
              "ItemID, ItemQty, ItemDesc, ItemRate, ItemType, BillerName, ItemAmt, AmountsReadable");
}

TEST_F(Schema, ASecondClientOfTheSameNameDoublesNothing)
{
    AddBilling();
    Add("tblClient (ClientName)", {"'acme'"});
    // The new client matches Acme's invoices as well, so a plain join by name would list the item
    // twice.
    EXPECT_EQ(Rows(database, "SELECT ItemDesc, ClientBalance FROM qselInvoice WHERE InvoiceID = 2"),
              "Big|122.26");
}

// The first client of a name gives its invoices their address, and without one they keep their name.
TEST_F(Schema, AnInvoiceTakesItsAddressFromTheFirstClientOfItsName)
{
    AddBilling();
    Add("tblClient (ClientName, Street)", {"'acme', '2 Side St'", "'ACME', '3 Back St'"});
    const QString header = "SELECT InvoiceID, ClientName, Street, ClientBalance FROM qselInvoicePrep WHERE "
                           "InvoiceID In (1, 2)";
    // The deletions add up from pass to pass. Clients 2, 5 and 6 share the name but for its case;
    // as each one goes, the next lowest ID supplies the street, and after the last it is Null
    // while name and balance remain.
    for (const auto& [deleted, rows] : {std::pair{"", "1|Acme|Null|122.26; 2|ACME|Null|122.26"},
                                        {"2", "1|Acme|2 Side St|122.26; 2|ACME|2 Side St|122.26"},
                                        {"5", "1|Acme|3 Back St|122.26; 2|ACME|3 Back St|122.26"},
                                        {"6", "1|Acme|Null|122.26; 2|ACME|Null|122.26"}}) {
        if (*deleted)
            database.ExecuteStrict(QString("DELETE FROM tblClient WHERE ClientID = ") + deleted);
        EXPECT_EQ(Rows(database, header), rows) << deleted;
    }
    EXPECT_EQ(Rows(database, "SELECT InvoiceID, ItemDesc FROM qselInvoice WHERE InvoiceID = 1"),
              "1|Work; 1|Parts");
}

TEST_F(Schema, TheTimeQueries)
{
    AddTimes();
    // An entry shows the day it starts on: the first ends on 12/3 and is listed under 12/2.
    EXPECT_EQ(Rows(database, "qselTimes"),
              "1|Default Employee, |Default Client|Default Project|Design|12/2/2026|True; "
              "2|Default Employee, |Default Client|Default Project|Design|12/1/2026|False");

    Structure(database).SetQueryText("qselReportTimes", ReportTimesQueryText("d.m.yyyy", "h.nn AM/PM"));
    // 50 minutes are 3.33 quarters, 1.67 halves and 0.83 hours, rounded to 0.75, 1 and 1 hours;
    // 2.5 hours are a tie and go to the even 2. CCur rounds the unrounded column to four decimals.
    EXPECT_EQ(Rows(database, "SELECT StartDate, StartTask, EndTask, CCur(HoursToMin), HoursToQuarter, "
                             "HoursToHalf, HoursToHour FROM qselReportTimes ORDER BY StartTime"),
              "1.12.2026|9.00 AM|11.30 AM|2.5|2.5|2.5|2; 2.12.2026|11.30 PM|12.20 AM|0.8333|0.75|1|1");
}

TEST_F(Schema, DeletingAParentTakesItsRowsAlong)
{
    AddTimes();
    AddBilling();
    const std::pair<const char*, const char*> cases[] = {
        {"tblClient", "tblProject"}, {"tblClient", "tblTime"},          {"tblEmployee", "tblTime"},
        {"tblTask", "tblTime"},      {"tblInvoice", "tblInvoiceItems"}, {"tblInvoice", "tblPayment"},
    };
    for (const auto& [parent, child] : cases) {
        // It ends uncommitted with each pass, so that the next parent is deleted from full tables;
        // a child already empty would prove nothing.
        const Transaction undone(database);
        database.ExecuteStrict(QString("DELETE FROM ") + parent);
        EXPECT_EQ(Rows(database, child), "") << parent;
    }
}

TEST_F(Schema, TheSharedProcedures)
{
    Add("tblProject (ClientID, ProjectID)", {"1, 5"});
    // The result is one more than the highest ID that the condition lets through: 5 gives 6, and
    // client 2, which has no project, starts at 1.
    EXPECT_EQ(GetNextID(database, "tblProject", "ProjectID", ""), 6);
    EXPECT_EQ(GetNextID(database, "tblProject", "ProjectID", "ClientID = 2"), 1);
    EXPECT_EQ(GetFieldList(database, "tblProject"), "ProjectID, ProjectDescription, HourlyRate, PONumber");
    EXPECT_EQ(GetUserCount(), 1);

    // The quote ends the literal, is added as a literal of its own, and the text goes on in a new
    // one.
    EXPECT_EQ(EscapeQuotes("Bob's #1"), "Bob' + '''' + 's #1");
    const QString quotes(255, u'\'');
    EXPECT_EQ(database.Lookup("SELECT '" + EscapeQuotes(quotes) + "'"), Value(quotes));
}

} // namespace
} // namespace tarn
