/*
 * Checks the receivables, payment history and billing detail reports of a small firm with two
 * invoices and three payments, stored anew for each test. MakeBillingReportTable takes a report
 * number (5 receivables, 6 payments, 7 billing detail) and a filter that begins with AND, fills a
 * table in the work database and returns its row count, or nullopt for number 3. Print renders
 * whatever the work database holds, so the table must be made before its layout is printed, and
 * the next call replaces it. Results are read at both ends: as rows through WorkRows and as page
 * text through Print.
 */
#include "SmallFirm.h"
#include "billing/reports/InvoiceTable.h"
#include "billing/reports/ReportTables.h"
#include "platform/db/Structure.h"
#include "platform/db/engine/Connection.h"

namespace tarn {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;

class BillingReport : public SmallFirm {
protected:
    // Invoice 1 charges 2 x 50 + 1.5 x 30 = 145 and has 45 paid, so it owes 100. Invoice 2 charges
    // 10 x 120 = 1,200 and has 300.50 paid, so it owes 899.50. The totals expected below all start
    // from these figures.
    BillingReport()
    {
        AddInvoice(1, "Acme", {{"Survey", 2, "50"}, {"Audit", 1.5, "30"}});
        AddInvoice(2, "O'Neil Mills", {{"Plans", 10, "120"}});
        // AddInvoice dates every invoice 12/14/26. Moved to 11/1, with terms of Net 30, this one
        // falls due on 12/1 and is the only one overdue on the tests' day, 12/16.
        Run("UPDATE tblInvoice SET InvoiceDate = #11/1/26# WHERE InvoiceID = 2");
        AddPayment(1, "2026-12-15", "45");
        // The later payment is stored first, so a list in date order cannot come from the order of
        // storing.
        AddPayment(2, "2026-12-02", "200");
        AddPayment(2, "2026-11-20", "100.50");
    }

    static QStringList WorkTables() { return Structure(Database::Open(WorkDatabasePath())).TableNames(); }
};

TEST_F(BillingReport, OnlyAFilterOnTheClientLimitsTheRows)
{
    // The detail report has a row for each invoice line and each payment: 2 + 1 for Acme and 1 + 2
    // for O'Neil Mills, 6 in all. In the third case ClientName is only a quoted value, not the
    // field compared, so it must not limit anything.
    const struct {
        QString condition;
        int receivables, payments, details;
    } cases[] = {{R"(ClientName = "Acme")", 1, 1, 3},
                 {R"(ClientName = "Nobody")", 0, 0, 0},
                 {R"(ProjectDescription = "ClientName")", 2, 3, 6},
                 {R"(Employee = "Roe, Ann")", 2, 3, 6}};
    for (const auto& [condition, receivables, payments, details] : cases) {
        EXPECT_EQ(MakeBillingReportTable(5, " AND " + condition), receivables);
        // The condition is stored without its leading AND, even where it limits no row. For the
        // client Nobody there are no rows, and Each then holds trivially.
        EXPECT_THAT(WorkRows("SELECT ReportFilter FROM ztblReportReceivables"),
                    testing::Each(Values{condition}));
        EXPECT_EQ(MakeBillingReportTable(6, " AND " + condition), payments);
        EXPECT_EQ(MakeBillingReportTable(7, " AND " + condition), details);
    }
}

// Another program may add a second firm row or delete the only one; Options edits the first.
TEST_F(BillingReport, TheFirstFirmRowIsTheLetterheadAndASecondOrNoneChangesNoRow)
{
    const struct {
        const char* change;
        Value letterhead;
    } cases[] = {{"INSERT INTO tblBiller (BillerName) VALUES ('Other')", "Hale & Finch"},
                 {"DELETE FROM tblBiller", Value()}};
    // The cases build on each other in one database: the DELETE also removes the row that the
    // first case added, which leaves no firm at all and a Null letterhead.
    for (const auto& [change, letterhead] : cases) {
        Run(change);
        EXPECT_EQ(MakeBillingReportTable(5, ""), 2);
        EXPECT_EQ(MakeBillingReportTable(6, ""), 3);
        EXPECT_EQ(MakeBillingReportTable(7, ""), 6);
        EXPECT_THAT(WorkRows("SELECT DISTINCT BillerName FROM ztblBillingDetail"),
                    ElementsAre(Values{letterhead}));
        EXPECT_EQ(MakeInvoiceTable(1), 2);
        EXPECT_THAT(Print(kInvoiceReportFile), ElementsAre(Shows("Total $145.00\nAccount Balance $100.00")));
    }
}

TEST_F(BillingReport, EachPrintReplacesTheWorkDatabase)
{
    // Plain text is no database, so the next report has to replace the file instead of opening it.
    WriteFile(WorkDatabasePath(), "left over by a crash");
    MakeBillingReportTable(5, "");
    MakeBillingReportTable(7, "");
    EXPECT_THAT(WorkTables(), ElementsAre("ztblBillingDetail"));
    // Number 3 makes no table, yet the work database is still replaced: the detail table of the
    // call before is gone and the file is left empty.
    EXPECT_EQ(MakeBillingReportTable(3, ""), std::nullopt);
    EXPECT_THAT(WorkTables(), IsEmpty());
    DeleteWorkDatabase();
    EXPECT_FALSE(QFile::exists("tntemp.mdb"));
}

TEST_F(BillingReport, ReceivablesListTheMostOverdueFirst)
{
    // The fourth column holds the days overdue once the due date has passed, and the due date
    // itself before that. Invoice 2 was due on 12/1, 15 days before 12/16; invoice 1 is due on
    // 1/13/2027, 30 days after 12/14.
    MakeBillingReportTable(5, "");
    EXPECT_THAT(
        Print("Receivables.rpt"),
        ElementsAre(AllOf(Shows("As of 12/16/2026\n"), Shows("O'Neil Mills 2 11/1/2026 15 $1,200.00 $899.50\n"
                                                             "Acme 1 12/14/2026 1/13/2027 $145.00 $100.00\n"
                                                             "Grand Total $1,345.00 $999.50"))));
}

// Terms that another program stored put the due date beyond the years that a file holds, or before them.
TEST_F(BillingReport, AnInvoiceDueBeyondTheYearsOfAFileHasNoDueDate)
{
    // Three million days are over 8,000 years. With the positive terms, neither a date nor a count
    // is printed. With the negative ones the days overdue are still counted, though DateDue is
    // Null: 3,000,000 up to the invoice date and 2 more up to 12/16.
    const std::pair<const char*, const char*> cases[] = {
        {"Net 3000000", "Acme 1 12/14/2026 $145.00 $100.00\n"},
        {"Net -3000000", "Acme 1 12/14/2026 3000002 $145.00 $100.00\n"},
    };
    for (const auto& [terms, shown] : cases) {
        Run("UPDATE tblInvoice SET Terms = ? WHERE InvoiceID = 1", {terms});
        MakeBillingReportTable(5, "");
        EXPECT_THAT(WorkRows("SELECT InvoiceID, DateDue FROM ztblReportReceivables WHERE InvoiceID = 1"),
                    ElementsAre(Values{1, Value()}))
            << terms;
        EXPECT_THAT(Print("Receivables.rpt"), ElementsAre(Shows(shown)));
    }
}

TEST_F(BillingReport, PaymentsAreListedByClientAndDate)
{
    MakeBillingReportTable(6, "");
    EXPECT_THAT(
        Print("PaymentHistory.rpt"),
        ElementsAre(Shows("Total for Acme $45.00\nO'Neil Mills\n11/20/2026 2 11/1/2026 Check $100.50\n"
                          "12/2/2026 2 11/1/2026 Check $200.00\nTotal for O'Neil Mills $300.50\n"
                          "Grand Total $345.50")));
}

TEST_F(BillingReport, PaymentsCountAgainstChargesAndPrepaidInvoicesInNoBalance)
{
    // The prepaid invoice adds 500 to Acme's charges (645) and 400 to its payments (445), but its
    // open 100 stays out of the balance, which remains the 100 of invoice 1. A balance taken as
    // charges less payments would show 200.
    AddInvoice(3, "Acme", {{"Retainer", 1, "500"}});
    AddPayment(3, "2026-12-01", "400");
    Run("UPDATE tblInvoice SET Terms = 'Prepaid' WHERE InvoiceID = 3");
    MakeBillingReportTable(7, "");
    EXPECT_THAT(
        Print("Billing.rpt"),
        ElementsAre(AllOf(Shows("Survey 2.00 $50.00 $100.00\nAudit 1.50 $30.00 $45.00\nPayment - 12/15/2026 "
                                "$45.00\nTotal for Invoice 1 $145.00 $45.00 $100.00"),
                          Shows("Total for Acme $645.00 $445.00 $100.00"),
                          Shows("Grand Total $1,845.00 $745.50 $999.50"))));
}

// Another program, with the fields' rules off, stored an invoice and a payment numbered beyond a Long and a
// line numbered with a word: each report prints, the number that no field holds blank, and no error. The
// line cannot stand without its number, so its invoice's charges and balance print blank too.
TEST_F(BillingReport, KeysThatTheirFieldsCannotHoldPrintBlank)
{
    Connection careless(gDatabasePath);
    careless.Run("PRAGMA foreign_keys = OFF");
    careless.Run("PRAGMA ignore_check_constraints = ON");
    careless.Run("INSERT INTO tblInvoice (InvoiceID, ClientName, Terms, InvoiceDate) "
                 "VALUES (2147483648, 'Acme', 'Net 30', '2026-12-14 00:00:00')");
    careless.Run("INSERT INTO tblInvoiceItems VALUES (2147483648, 1, 1, 'Far', 7)");
    careless.Run("INSERT INTO tblInvoiceItems VALUES (1, 'abc', 1, 'Word', 3)");
    careless.Run("INSERT INTO tblPayment (PaymentID, InvoiceID, PaymentDate, PaymentAmt) "
                 "VALUES (2147483648, 1, '2026-12-16 00:00:00', 5)");
    const std::pair<qint64, QString> reports[] = {
        {5, "Receivables.rpt"}, {6, "PaymentHistory.rpt"}, {7, "Billing.rpt"}};
    for (const auto& [report, file] : reports) {
        SCOPED_TRACE(file.toStdString());
        // Only nullopt fails here; a table with a count of zero would pass.
        ASSERT_TRUE(MakeBillingReportTable(report, ""));
        EXPECT_EQ(Print(file).size(), 1);
    }
    // What remains in the totals is the payments: 45 + 5 = 50 for invoice 1, and 50 + 300.50 =
    // 350.50 overall. The line numbered with a word still prints its own amount.
    EXPECT_THAT(Print("Billing.rpt"),
                ElementsAre(AllOf(Shows("Word 1.00 $3.00\n"), Shows("Total for Invoice 1 $50.00\n"),
                                  Shows("Grand Total $350.50"))));
    MakeInvoiceTable(1);
    EXPECT_EQ(Print(kInvoiceReportFile).size(), 1);
}

// Its quantity is the subtotal and its rate the VAT rate, as for any line, but the report shows only its
// amount.
TEST_F(BillingReport, TheVatLineIsALineOfTheInvoiceThatShowsOnlyItsAmount)
{
    ChargeVat("17.5");
    // A line that merely bears the VAT line's description stays an ordinary line: it shows
    // quantity and rate and counts in the subtotal. Here 10 + 10 = 20, and 17.5 % of that is 3.50.
    AddInvoice(3, "Acme", {{"Value Added Tax", 2, "5"}, {"Survey", 1, "10"}});
    MakeBillingReportTable(7, "");
    EXPECT_EQ(WorkColumns("ztblBillingDetail"),
              "InvoiceID, ClientName, ProjectDescription, Terms, InvoiceDate, InvoiceRange, Notes, PONumber, "
              "ItemID, ItemQty, ItemDesc, ItemRate, ItemType, BillerName, ItemAmt, AmountsReadable");
    // The VAT line is numbered after the last item and has the same ItemType as the items, which
    // keeps payments out of this query. 145 x 0.175 = 25.375 is rounded to 25.38.
    EXPECT_EQ(WorkRows("SELECT ItemID, ItemQty, ItemDesc, ItemRate, ItemAmt, ItemType FROM ztblBillingDetail "
                       "WHERE InvoiceID = 1 AND ItemType = 0"),
              (std::vector<Values>{{1, Amount("2"), "Survey", 50.0, Amount("100"), 0},
                                   {2, Amount("1.5"), "Audit", 30.0, Amount("45"), 0},
                                   {3, Amount("145"), "Value Added Tax", 0.175, Amount("25.38"), 0}}));
    EXPECT_THAT(Print("Billing.rpt"),
                ElementsAre(AllOf(Shows("Audit 1.50 $30.00 $45.00\nValue Added Tax $25.38\nPayment - "),
                                  Shows("Total for Invoice 1 $170.38 $45.00 $125.38"),
                                  Shows("Value Added Tax 2.00 $5.00 $10.00\nSurvey 1.00 $10.00 $10.00\n"
                                        "Value Added Tax $3.50\nTotal for Invoice 3 $23.50"))));
}

} // namespace
} // namespace tarn
