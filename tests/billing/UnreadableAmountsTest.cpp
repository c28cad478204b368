/*
 * Stores unreadable amounts, and payments and lines with impossible or missing invoices or
 * numbers, straight in the database file, then checks what the program warns of and what it shows
 * blank. Each test spoils the file, starts the program, sets the notice it expects with user.Reads
 * and only then enters the tab that brings the notice up. The page, the list of open invoices, the
 * printed pages and qselOpenInvoices are compared with figures that all start from the two
 * invoices of the fixture. The log is taken after the notice to prove that the warning was written
 * once.
 */
#include "billing/OpenInvoiceList.h"
#include "platform/db/engine/Connection.h"
#include "support/ScriptedPrinters.h"
#include "support/window/Passwords.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

namespace tarn {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The names of the spoilt records follow the last \r. The phrase "not an amount" occurs once in
// this text, so the tests count it in the log to count the warnings.
const QString kWarning = "These amounts are stored as something that is not an amount, so the balances and "
                         "totals that depend on them are shown blank:\r";

// Invoice 12 of Bolt is spoilt by another program; invoice 13 of Acme is not.
class UnreadableAmounts : public RunningProgram {
protected:
    // Invoice 12 comes to 10 x 123.45 + 1 x 20 = 1,254.50, with 34.50 paid; invoice 13 comes to
    // 30.00 with nothing paid. Every total expected below is worked out from these figures.
    UnreadableAmounts()
    {
        AddSmallFirm();
        for (const char* row : {"12, 'Bolt'", "13, 'Acme'"})
            Sql(QString("INSERT INTO tblInvoice (InvoiceID, ClientName, InvoiceDate) VALUES (%1, #12/14/26#)")
                    .arg(row));
        for (const char* row :
             {"12, 1, 10, 'Audit', 123.45", "12, 2, 1, 'Travel', 20", "13, 1, 1, 'Build', 30"})
            Sql(QString("INSERT INTO tblInvoiceItems VALUES (%1)").arg(row));
        Sql("INSERT INTO tblPayment (InvoiceID, PaymentAmt, PaymentMethod) VALUES (12, 34.5, 'Cash')");
    }

    // The connection lasts for this one statement. SQLite keeps a word or a blob in a numeric
    // column as it is, and the tables' checks stay on here, so these are values that the checks
    // let through.
    void Spoil(const QString& statement) { Connection(gDatabasePath).Run(statement); }

    // Goes to Reports each time, since the tests call it from other tabs as well.
    QStringList PrintReport(const char* name)
    {
        GoTo(Tab::Reports);
        Choose("dblstReports", name);
        Menu("mnuFilePrint(1)");
        return printers.TakePages();
    }

    ScriptedPrinters printers;
};

TEST_F(UnreadableAmounts, AreNamedOnceAndLeaveEveryOtherInvoiceListAndReportWorking)
{
    // The limit is 500,000,000,000 on either side of zero, and it applies to the amount in cents:
    // 499999999999.9999 rounds up to it, and so does 2 x 249999999999.9975 = 499999999999.995. A
    // quantity of 1e10 and a rate of 1e6 can each be read, but their product of 1e16 cannot be an
    // amount.
    const struct {
        const char* spoiler;
        const char* named;
    } cases[] = {
        {"UPDATE tblPayment SET PaymentAmt = 'ten' WHERE PaymentID = 1",
         "Payments 1 (invoice 12): type the amount again on Payments, or delete the payment."},
        {"UPDATE tblPayment SET PaymentAmt = X'00FF' WHERE PaymentID = 1",
         "Payments 1 (invoice 12): type the amount again on Payments, or delete the payment."},
        {"UPDATE tblPayment SET PaymentAmt = 1e308 WHERE PaymentID = 1",
         "Payments 1 (invoice 12): type the amount again on Payments, or delete the payment."},
        {"UPDATE tblInvoiceItems SET ItemQty = 'NaN' WHERE ItemID = 2 AND InvoiceID = 12",
         "Invoices, line 2 of invoice 12: type the quantity and rate again on Invoices, or delete the line."},
        {"UPDATE tblInvoiceItems SET ItemRate = 1e308 WHERE ItemID = 2 AND InvoiceID = 12",
         "Invoices, line 2 of invoice 12: type the quantity and rate again on Invoices, or delete the line."},
        {"UPDATE tblInvoiceItems SET ItemQty = 9e999 WHERE ItemID = 2 AND InvoiceID = 12",
         "Invoices, line 2 of invoice 12: type the quantity and rate again on Invoices, or delete the line."},
        // The grid writes no line without both, so one without is as unknown as one that cannot be read.
        {"UPDATE tblInvoiceItems SET ItemQty = Null WHERE ItemID = 2 AND InvoiceID = 12",
         "Invoices, line 2 of invoice 12: type the quantity and rate again on Invoices, or delete the line."},
        {"UPDATE tblInvoiceItems SET ItemRate = Null WHERE ItemID = 2 AND InvoiceID = 12",
         "Invoices, line 2 of invoice 12: type the quantity and rate again on Invoices, or delete the line."},
        // Each fits, but not what they come to.
        {"UPDATE tblInvoiceItems SET ItemQty = 1e10, ItemRate = 1e6 WHERE ItemID = 2 AND InvoiceID = 12",
         "Invoices, line 2 of invoice 12: type the quantity and rate again on Invoices, or delete the line."},
        // Whole numbers, at and past the largest amount.
        {"UPDATE tblPayment SET PaymentAmt = 10000000000000000 WHERE PaymentID = 1",
         "Payments 1 (invoice 12): type the amount again on Payments, or delete the payment."},
        {"UPDATE tblPayment SET PaymentAmt = -500000000000 WHERE PaymentID = 1",
         "Payments 1 (invoice 12): type the amount again on Payments, or delete the payment."},
        {"UPDATE tblInvoiceItems SET ItemRate = 10000000000000000 WHERE ItemID = 2 AND InvoiceID = 12",
         "Invoices, line 2 of invoice 12: type the quantity and rate again on Invoices, or delete the line."},
        {"UPDATE tblInvoiceItems SET ItemRate = 92233720368547 WHERE ItemID = 2 AND InvoiceID = 12",
         "Invoices, line 2 of invoice 12: type the quantity and rate again on Invoices, or delete the line."},
        // Amounts whose cents are not an amount.
        {"UPDATE tblInvoiceItems SET ItemRate = 499999999999.995 WHERE ItemID = 2 AND InvoiceID = 12",
         "Invoices, line 2 of invoice 12: type the quantity and rate again on Invoices, or delete the line."},
        {"UPDATE tblInvoiceItems SET ItemQty = 2, ItemRate = 249999999999.9975 WHERE ItemID = 2 AND "
         "InvoiceID = 12",
         "Invoices, line 2 of invoice 12: type the quantity and rate again on Invoices, or delete the line."},
        {"UPDATE tblPayment SET PaymentAmt = 499999999999.9999 WHERE PaymentID = 1",
         "Payments 1 (invoice 12): type the amount again on Payments, or delete the payment."},
    };
    // All cases share one file, so each has to undo its damage at the end of the loop, or the next
    // warning would name two records.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spoiler);
        Spoil(c.spoiler);
        ASSERT_TRUE(Start());
        // Expected before the tab is entered, because entering Payments is what shows the warning.
        user.Reads(kWarning + c.named);
        GoTo(Tab::Payments);
        EXPECT_EQ(user.last.sign, Sign::Warning);
        const QString log = TakeLog();
        EXPECT_EQ(log.count("not an amount"), 1) << log.toStdString();

        // Decides how far the blank spreads. An unreadable payment leaves the invoice's amount
        // known and only its balance blank; an unreadable line leaves both blank.
        const bool payment = QString(c.spoiler).contains("Payment");
        Click("New");
        EXPECT_EQ(OpenInvoices(),
                  (QStringList{"13|Acme|12/14/2026|$30.00|$30.00",
                               payment ? "12|Bolt|12/14/2026|$1,254.50|" : "12|Bolt|12/14/2026||"}));
        // A total over an unknown balance is blank, not the sum of the others.
        const auto blankTotal = payment ? Shows("Total $1,284.50\n") : Shows("Total\n");
        // With a spoilt payment the invoiced amounts still add up, 1,254.50 + 30.00 = 1,284.50,
        // and the line ends there because the total of the balances is blank. With a spoilt line
        // neither total is known.
        EXPECT_THAT(PrintReport("Accounts Receivable"),
                    ElementsAre(AllOf(Shows("Acme"), Shows("Bolt"), Shows("$30.00"), blankTotal)));
        // Payments do not depend on the lines, so a spoilt line leaves the $34.50 standing.
        EXPECT_THAT(PrintReport("Client Payment History"),
                    ElementsAre(AllOf(Shows("Bolt"), payment ? Shows("Total\n") : Shows("Total $34.50"))));
        EXPECT_THAT(PrintReport("Billing History"), ElementsAre(AllOf(Shows("Build"), Shows("Audit"))));
        // The query itself has to give Null and not 0, or whatever is built on it would take the
        // invoice as paid or empty.
        EXPECT_EQ(Rows("SELECT InvoiceID, InvoiceAmt, Balance FROM qselOpenInvoices"),
                  (QStringList{"13|30|30", payment ? "12|1254.5|Null" : "12|Null|Null"}));
        // Sets both quantity and rate, since a case may have spoilt either one or both.
        Spoil("UPDATE tblInvoiceItems SET ItemQty = 1, ItemRate = 20 WHERE InvoiceID = 12 AND ItemID = 2");
        Spoil("UPDATE tblPayment SET PaymentAmt = 34.5 WHERE PaymentID = 1");
    }
}

TEST_F(UnreadableAmounts, AreMendedOnTheirPageWithoutDeletingTheInvoice)
{
    // One record of each kind is spoilt, so that one notice has to name both, each kind on its own
    // line.
    Spoil("UPDATE tblPayment SET PaymentAmt = 'ten'");
    Spoil("UPDATE tblInvoiceItems SET ItemRate = X'01' WHERE ItemID = 2");
    ASSERT_TRUE(Start());
    user.Reads(
        kWarning +
        "Payments 1 (invoice 12): type the amount again on Payments, or delete the payment.\r"
        "Invoices, line 2 of invoice 12: type the quantity and rate again on Invoices, or delete the line.");
    GoTo(Tab::Payments);
    EXPECT_EQ(TakeLog().count("not an amount"), 1);
    // The amount is shown as empty, not as zero, so the user sees that there is something to type.
    EXPECT_EQ(Text("mskPaymentAmount"), "");
    Fill("mskPaymentAmount", "34.5");
    Click("Save");
    EXPECT_EQ(Rows("SELECT PaymentAmt FROM tblPayment"), QStringList{"34.5"});
    EXPECT_EQ(Rows("SELECT InvoiceID, InvoiceAmt, Balance FROM qselOpenInvoices"),
              (QStringList{"13|30|30", "12|Null|Null"}));
}

TEST_F(UnreadableAmounts, AnInvoiceWithAnUnreadableLineShowsNoTotalUntilTheLineIsMendedOrDeleted)
{
    Sql("INSERT INTO tblInvoiceItems VALUES (12, 3, 2, 'Parts', 5)");
    Spoil("UPDATE tblInvoiceItems SET ItemQty = 'two' WHERE ItemID = 2");
    Spoil("UPDATE tblInvoiceItems SET ItemQty = 1e10, ItemRate = 1e6 WHERE ItemID = 3");
    ASSERT_TRUE(Start());
    user.Reads(kWarning + "Invoices, line 2 of invoice 12 and line 3 of invoice 12: type the quantity and "
                          "rate again on Invoices, or delete the line.");
    GoTo(Tab::Invoices);
    EXPECT_EQ(TakeLog().count("not an amount"), 1);
    Click("Last"); // invoice 13 of Acme prints as ever
    // Number and total are read as one text: invoice 13 with a total of $30.00.
    EXPECT_EQ(Text("txtInvoiceID") + Text("mskInvoiceTotal"), "13$30.00");
    Menu("mnuFilePrint(1)");
    EXPECT_THAT(printers.TakePages(), ElementsAre(AllOf(Shows("Build"), Shows("Total $30.00"))));

    Click("First");
    ASSERT_EQ(Text("txtInvoiceID"), "12");
    // Gives the first three rows as the grid displays them, with the cells joined by a bar, so a
    // blank cell shows as nothing between two bars.
    const auto grid = [] {
        QStringList rows;
        const QAbstractItemModel* model = Get<QAbstractItemView>("tgrdInvoiceItems").model();
        for (int row = 0; row < 3; ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column)
                cells += model->index(row, column).data().toString();
            rows += cells.join(u'|');
        }
        return rows;
    };
    // The second row has neither quantity nor amount. The third shows the quantity and rate, which
    // can be read, and leaves only the amount blank.
    EXPECT_EQ(grid(), (QStringList{"10|Audit|$123.45|$1,234.50", "|Travel|$20.00|",
                                   "10000000000|Parts|$1,000,000.00|"}));
    EXPECT_EQ(Text("mskInvoiceTotal"), "");
    Menu("mnuFilePrint(1)");
    // The last condition makes sure that the unreadable lines are printed: if they were dropped,
    // the amount of the first line would stand directly above the total.
    EXPECT_THAT(printers.TakePages(),
                ElementsAre(AllOf(Shows("Audit 10.00 $123.45 $1,234.50"), Shows("Travel $20.00\n"),
                                  Shows("Total\n"), Not(Shows("$1,234.50\nTotal")))));

    ClickCell("tgrdInvoiceItems", 1, 0);
    Type("3");
    Press(Qt::Key_Down);
    EXPECT_EQ(Text("mskInvoiceTotal"), "");
    user.Answers("Are you sure you wish to delete this item?", Answer::Yes);
    Press(Qt::Key_Delete);
    EXPECT_EQ(Rows("SELECT ItemID, ItemQty, ItemRate FROM tblInvoiceItems WHERE InvoiceID = 12"),
              (QStringList{"1|10|123.45", "2|3|20"}));
    // Both lines can be read now: 10 x 123.45 + 3 x 20 = 1,234.50 + 60.00.
    EXPECT_EQ(Text("mskInvoiceTotal"), "$1,294.50");
    Menu("mnuFilePrint(1)");
    EXPECT_THAT(printers.TakePages(), ElementsAre(Shows("Total $1,294.50")));
}

// The Reports tab tells as it is shown, so that the scan of the file does not delay the first print.
TEST_F(UnreadableAmounts, TheReportsTabTellsAsItIsShownAndNoPrintTellsAgain)
{
    Spoil("UPDATE tblPayment SET PaymentAmt = 'ten'");
    ASSERT_TRUE(Start());
    user.Reads(kWarning +
               "Payments 1 (invoice 12): type the amount again on Payments, or delete the payment.");
    GoTo(Tab::Reports);
    EXPECT_EQ(TakeLog().count("not an amount"), 1);
    Choose("dblstReports", "Accounts Receivable");
    Menu("mnuFilePrint(1)");
    EXPECT_THAT(printers.TakePages(), ElementsAre(AllOf(Shows("Acme"), Shows("Bolt"))));
    // TakeLog has emptied the log above, so this counts only what was written while printing.
    EXPECT_EQ(TakeLog().count("not an amount"), 0);
}

// What the printed invoice works out from an unreadable amount is blank, never a figure without it.
TEST_F(UnreadableAmounts, ThePrintedInvoiceShowsBlankWhatDependsOnAnUnreadableAmount)
{
    // A label followed directly by a line break is a blank figure. With the payment spoilt the tax
    // is still known, 10% of 1,254.50 = 125.45, and so is the total of 1,379.95; only the balance
    // is not. With a line spoilt, nothing from the subtotal down is known.
    const struct {
        const char* spoiler;
        const char* named;
        const char* shown;
    } cases[] = {
        {"UPDATE tblPayment SET PaymentAmt = 'ten'",
         "Payments 1 (invoice 12): type the amount again on Payments, or delete the payment.",
         "Value Added Tax (10%) $125.45\nTotal $1,379.95\nAccount Balance\n"},
        {"UPDATE tblInvoiceItems SET ItemRate = 'ten' WHERE ItemID = 2",
         "Invoices, line 2 of invoice 12: type the quantity and rate again on Invoices, or delete the line.",
         "Subtotal\nValue Added Tax (10%)\nTotal\nAccount Balance\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spoiler);
        Spoil(c.spoiler);
        ASSERT_TRUE(Start());
        ChargeVat("10");
        user.Reads(kWarning + c.named);
        GoTo(Tab::Invoices);
        ASSERT_EQ(Text("txtInvoiceID"), "12");
        Menu("mnuFilePrint(1)");
        EXPECT_THAT(printers.TakePages(), ElementsAre(Shows(c.shown)));
        // Clears this case's warning from the log before the next start.
        TakeLog();
        // Mends both records whichever the case spoilt, so the next one starts from sound amounts.
        Spoil("UPDATE tblInvoiceItems SET ItemRate = 20 WHERE InvoiceID = 12 AND ItemID = 2");
        Spoil("UPDATE tblPayment SET PaymentAmt = 34.5");
    }
}

TEST_F(UnreadableAmounts, TheWarningNamesTwentyOfAKindAndTheLogAll)
{
    // Counts from 2 to 22, which adds 21 unreadable payments beside the sound payment 1. That is
    // one more than the warning names: it lists 2 to 21 and ends with "and 1 more".
    Spoil("WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 22) "
          "INSERT INTO tblPayment (PaymentID, InvoiceID, PaymentAmt) SELECT i, 13, 'ten' FROM n");
    ASSERT_TRUE(Start());
    user.Reads(kWarning +
               "Payments 2 (invoice 13), 3 (invoice 13), 4 (invoice 13), 5 (invoice 13), 6 (invoice "
               "13), 7 (invoice 13), 8 (invoice 13), 9 (invoice 13), 10 (invoice 13), 11 (invoice 13), "
               "12 (invoice 13), 13 (invoice 13), 14 (invoice 13), 15 (invoice 13), 16 (invoice 13), "
               "17 (invoice 13), 18 (invoice 13), 19 (invoice 13), 20 (invoice 13), 21 (invoice 13) "
               "and 1 more: type the amount again on Payments, or delete the payment.");
    GoTo(Tab::Payments);
    const QString log = TakeLog();
    EXPECT_EQ(log.count("not an amount"), 1);
    // The log does not stop at twenty: payment 22 is written out by number where the notice only
    // counts it.
    EXPECT_TRUE(log.contains("21 (invoice 13) and 22 (invoice 13): type")) << log.toStdString();
}

// A project whose client another program deleted can be neither reached nor billed: its rate is not named,
// while that of a client's own project is.
TEST_F(UnreadableAmounts, OnlyTheRateOfAProjectThatCanBeReachedIsNamed)
{
    // Client 3 is Bolt, whose project "Audit" the warning has to name.
    Spoil("UPDATE tblProject SET HourlyRate = 'ten' WHERE ClientID = 3");
    Connection careless(gDatabasePath);
    // Client 99 does not exist, so the foreign key would refuse the project. The setting belongs
    // to this connection alone.
    careless.Run("PRAGMA foreign_keys = OFF");
    careless.Run(
        "INSERT INTO tblProject (ClientID, ProjectID, ProjectDescription, HourlyRate) VALUES (99, 1, "
        "'Orphan', 'ten')");
    ASSERT_TRUE(Start());
    user.Reads(kWarning + "The hourly rate of the projects \"Audit\" of Bolt: type it again in the client's "
                          "projects.");
    GoTo(Tab::Invoices);
    EXPECT_EQ(TakeLog().count("not an amount"), 1);
}

// Payments whose invoice another program deleted, or that name none or a number that no invoice can have,
// count in no balance: they are named, and mended by choosing their invoice again; one of 0.00 is not named.
TEST_F(UnreadableAmounts, APaymentWhoseInvoiceIsGoneIsNamedAndMendedOnPayments)
{
    Connection careless(gDatabasePath);
    // Foreign keys are off for the invoices that are missing, and the checks for the numbers that
    // no invoice can have.
    careless.Run("PRAGMA foreign_keys = OFF");
    careless.Run("PRAGMA ignore_check_constraints = ON");
    // 2147483648 is one more than the largest 32-bit integer. A row with that number does exist
    // here, and payment 7 must still be named as having no invoice.
    careless.Run("INSERT INTO tblInvoice (InvoiceID, ClientName) VALUES (2147483648, 'Acme')");
    // Each row is payment, invoice and amount. Payments 6 and 11 are of 0, so they change no
    // balance and must be missing from the warning.
    for (const char* payment : {"5, 99, 50", "6, 98, 0", "7, 2147483648, 30", "8, 'abc', 20", "9, 13.5, 10",
                                "10, Null, 40", "11, Null, 0"})
        careless.Run(
            QString("INSERT INTO tblPayment (PaymentID, InvoiceID, PaymentAmt) VALUES (%1)").arg(payment));
    ASSERT_TRUE(Start());
    // Payments with a wrong invoice and payments with none are told in one notice, as two
    // paragraphs with their own advice.
    user.Reads("These payments name an invoice that the file does not hold, so no balance counts them:\r"
               "Payments 5 (invoice 99), 7 (invoice 2147483648), 8 (invoice abc) and 9 (invoice 13.5): "
               "choose the invoice again on Payments, or delete the payment.\r\r"
               "These payments name no invoice, so no balance counts them:\r"
               "Payments 10: choose the invoice on Payments, or delete the payment.");
    GoTo(Tab::Payments);
    EXPECT_EQ(TakeLog().count("name no invoice"), 1);
    Click("Next");
    // The page shows the number as stored although no such invoice exists, so the user can see
    // what the payment names.
    EXPECT_EQ(Text("ssdcboPaymentInvoices"), "99");
    // Only invoices 12 and 13 are offered; the one numbered 2147483648 is not.
    EXPECT_EQ(OpenInvoices().size(), 2);
    Choose("ssdcboPaymentInvoices", "13");
    Click("Save");
    EXPECT_EQ(Rows("SELECT InvoiceID, PaymentAmt FROM tblPayment WHERE PaymentID = 5"), QStringList{"13|50"});
    // The payment counts as soon as it names a real invoice: 30 - 50 = -20.
    EXPECT_EQ(Rows("SELECT InvoiceID, Balance FROM qselOpenInvoices WHERE InvoiceID = 13"),
              QStringList{"13|-20"});
}

// Lines whose invoice another program deleted, or that name a number that no invoice can have, belong
// to no invoice: no invoice, balance or report counts them, and the warning names them, with where to mend.
TEST_F(UnreadableAmounts, ALineOfNoInvoiceIsNamedAndCountedNowhere)
{
    const char* counted = "SELECT InvoiceID, Balance FROM qselOpenInvoices ORDER BY InvoiceID";
    // Read while the file is still sound, to be compared with the same query once the lost lines
    // are in.
    const QStringList before = Rows(counted);
    Connection careless(gDatabasePath);
    careless.Run("PRAGMA foreign_keys = OFF");
    careless.Run("PRAGMA ignore_check_constraints = ON");
    careless.Run("INSERT INTO tblInvoice (InvoiceID, ClientName) VALUES (2147483648, 'Acme')");
    // Each pair is invoice and line. 12.5 matters most: if it were cut to 12, its 1,000 would be
    // added to a real invoice.
    for (const char* line : {"1.5, 1", "12.5, 3", "99, 1", "'abc', 2", "2147483648, 1"})
        careless.Run(QString("INSERT INTO tblInvoiceItems VALUES (%1, 1, 'Lost', 1000)").arg(line));
    ASSERT_TRUE(Start());
    // Ordered by invoice number, with the word after all the numbers.
    user.Reads("These invoice lines name no invoice that the file holds, so they are counted in no invoice:\r"
               "Lines 1 of invoice 1.5, 3 of invoice 12.5, 1 of invoice 99, 1 of invoice "
               "2147483648 and 2 of invoice abc: Invoices shows them nowhere; give them an invoice that the "
               "file holds, or delete them, with another program.");
    GoTo(Tab::Invoices);
    EXPECT_EQ(TakeLog().count("counted in no invoice"), 1);
    // Each lost line is worth 1,000, so counting even one of them would change these balances.
    EXPECT_EQ(Rows(counted), before);
    GoTo(Tab::Payments);
    EXPECT_EQ(OpenInvoices().size(), 2);
}

// A line that another program numbered with a word, a fraction or past an Integer cannot stand without its
// number: its invoice's total and every balance built on it are blank on every page and report, never a
// figure without the line, and the warning names the line with where to mend it.
TEST_F(UnreadableAmounts, ALineWithoutItsOwnNumberLeavesItsInvoiceBlankAndIsNamed)
{
    Connection careless(gDatabasePath);
    // Only the checks are switched off: invoice 12 exists, so the foreign key has nothing to
    // refuse.
    careless.Run("PRAGMA ignore_check_constraints = ON");
    // 40000 is a whole number but past 32767, the largest 16-bit integer. Quantity and amount can
    // be read in all three lines, so only the line's number makes the total unknown.
    for (const char* key : {"'abc'", "2.5", "40000"})
        careless.Run(QString("INSERT INTO tblInvoiceItems VALUES (12, %1, 1, 'Extra', 100)").arg(key));
    ASSERT_TRUE(Start());
    ChargeVat("10");
    user.Reads(
        "These invoice lines are numbered as no line can be, so the totals and balances of their "
        "invoices are shown blank:\rLines 2.5 of invoice 12, 40000 of invoice 12 and abc of invoice 12: "
        "Invoices can neither save nor delete them; renumber or delete them with another program.");
    GoTo(Tab::Invoices);
    EXPECT_EQ(TakeLog().count("numbered as no line can be"), 1);
    ASSERT_EQ(Text("txtInvoiceID"), "12");
    EXPECT_EQ(Text("mskInvoiceTotal"), "");
    Menu("mnuFilePrint(1)");
    // The sound line prints with its amount, while everything summed from the lines is blank.
    EXPECT_THAT(printers.TakePages(), ElementsAre(AllOf(Shows("Audit 10.00 $123.45 $1,234.50"),
                                                        Shows("Subtotal\nValue Added Tax (10%)\nTotal\n"
                                                              "Account Balance\n"))));
    Click("Last");
    // Invoice 13 is untouched by the bad lines and takes the tax as usual: 30.00 + 10% = 33.00.
    EXPECT_EQ(Text("txtInvoiceID") + Text("mskInvoiceTotal"), "13$33.00");

    EXPECT_EQ(Rows("SELECT InvoiceID, InvoiceAmt, Balance FROM qselOpenInvoices"),
              (QStringList{"13|33|33", "12|Null|Null"}));
    EXPECT_THAT(PrintReport("Accounts Receivable"),
                ElementsAre(AllOf(Shows("Bolt"), Shows("Acme"), Shows("$33.00"), Shows("Total\n"))));
    // The line itself is listed with its $100.00. The total for Bolt gives only the 34.50 paid,
    // since 1,254.50 would be the sum without the three extra lines.
    EXPECT_THAT(PrintReport("Billing History"),
                ElementsAre(AllOf(Shows("Extra 1.00 $100.00\n"), Not(Shows("$1,254.50")),
                                  Shows("Total for Bolt $34.50\n"))));
}

} // namespace
} // namespace tarn
