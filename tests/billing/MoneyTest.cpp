// One table of invoices, worked out by hand with exact decimals, against every place that shows their money.
#include "billing/InvoicesTab.h"
#include "billing/reports/InvoiceTable.h"
#include "billing/reports/ReportTables.h"
#include "billing/reports/WorkDatabase.h"
#include "core/Globals.h"
#include "core/libTarnwick.h"
#include "platform/desktop/Region.h"
#include "platform/report/ReportControl.h"
#include "support/Files.h"
#include "support/ScriptedPrinters.h"

namespace tarn {
namespace {

// Decimal text keeps the expected figures free of binary fractions. 0.83 has no exact double, yet
// 0.83 x 75.50 must still come to 62.67.
struct Line {
    const char* quantity;
    const char* rate;
    const char* amount; // quantity x rate, rounded to the cent with halves away from zero
};

// The subtotal adds the rounded amounts: 62.67 + 62.67 + 37.04 = 162.38 in the first case, where
// the exact products add up to 162.3668 and would give 162.37.
struct Case {
    const char* vatPercent;
    std::vector<Line> lines;
    const char* subtotal;
    const char* vat; // subtotal x VAT percent / 100, to the cent
    const char* total;
};

// Exact products: 0.83 x 75.50 = 62.665, 3 x 12.3456 = 37.0368, 1.5 x 33.3333 = 49.99995,
// 0.25 x 0.0002 = 0.00005, 2 x 10.005 = 20.01, 0.5 x 2.0099 = 1.00495, 1.17 x 99.99 = 116.9883,
// 7.25 x 14.2857 = 103.571325, 0.1 x 0.05 = 0.005, 2.5 x 0.1234 = 0.3085, 10 x 9.9999 = 99.999,
// 0.33 x 3.03 = 0.9999, 3 x 3.3433 = 10.0299. VAT: 162.38 x 0.175 = 28.4165, 117.99 x 0.075 = 8.84925,
// 103.58 x 0.19 = 19.6802, 101.31 x 0.2 = 20.262, and 10.03 x 0.165 = 1.65495, which would come to 1.66 if it
// were first rounded to four decimals.
const Case kCases[] = {
    {"17.5",
     {{"0.83", "75.50", "62.67"}, {"0.83", "75.50", "62.67"}, {"3", "12.3456", "37.04"}},
     "162.38",
     "28.42",
     "190.80"},
    {"0",
     {{"1.5", "33.3333", "50.00"}, {"0.25", "0.0002", "0.00"}, {"2", "10.005", "20.01"}},
     "70.01",
     "0.00",
     "70.01"},
    {"7.5", {{"0.5", "2.0099", "1.00"}, {"1.17", "99.99", "116.99"}}, "117.99", "8.85", "126.84"},
    {"19", {{"7.25", "14.2857", "103.57"}, {"0.1", "0.05", "0.01"}}, "103.58", "19.68", "123.26"},
    {"20",
     {{"2.5", "0.1234", "0.31"}, {"10", "9.9999", "100.00"}, {"0.33", "3.03", "1.00"}},
     "101.31",
     "20.26",
     "121.57"},
    {"16.5", {{"3", "3.3433", "10.03"}}, "10.03", "1.65", "11.68"},
};

// Reads a decimal point under each region the tests set, so one table serves them all. Text that
// is no number makes value() fail the test.
Currency Exact(const char* decimal)
{
    return Currency::FromText(QString(decimal)).value();
}

// Formats by the region in force when it is called: "352.46" becomes "352,46 €" where money is
// German. A test must therefore call UseRegion before it asks for an expected text.
QString Money(const char* decimal)
{
    return FormatMoney(Exact(decimal));
}

class MoneyEverywhere : public InvoicesTab {
protected:
    // Invoice n is client "Client n"'s only one, so its balance is also the client's.
    void AddCases()
    {
        // Numbers follow the order of kCases, from 1. ShowTheSameAmountsEverywhere counts the same
        // way and relies on it.
        int id = 0;
        for (const Case& invoice : kCases) {
            ++id;
            const QString client = QString("Client %1").arg(id);
            Sql("INSERT INTO tblClient (ClientName, TermsID) VALUES (?, 1)", {client});
            Sql("INSERT INTO tblInvoice (InvoiceID, ClientName, Terms, InvoiceDate) VALUES (?, ?, 'Net 30', "
                "#12/14/26#)",
                {id, client});
            int item = 0;
            // Only the quantity passes through a double; the rate stays exact.
            for (const Line& line : invoice.lines)
                Sql("INSERT INTO tblInvoiceItems VALUES (?, ?, ?, 'Work', ?)",
                    {id, ++item, QString(line.quantity).toDouble(), Exact(line.rate)});
        }
    }

    // Prints whatever table was last made in the work database, so MakeInvoiceTable or
    // MakeBillingReportTable must run first, with the number that belongs to this layout.
    QString Print(const QString& reportFile)
    {
        ReportControl control({}, {});
        control.SetReportFile(ShippedFile(reportFile));
        control.SetWorkDatabase(WorkDatabasePath());
        control.SetDestination(ReportControl::Destination::Printer);
        control.Run();
        return printers.TakePages().join(u'\n');
    }

    // The printed line that begins with these words.
    static QString LineOf(const QString& text, const QString& start)
    {
        for (const QString& line : text.split(u'\n')) {
            if (line.startsWith(start))
                return line;
        }
        // An empty result means that no line begins so; PayToTheCent uses this to show that a paid
        // invoice is absent.
        return {};
    }

    // Takes each case through the grid, the total boxes, qselOpenInvoices, the printed invoice and
    // two reports. The caller sets the region first, so that the window, the prints and the
    // expected texts share it.
    void ShowTheSameAmountsEverywhere()
    {
        AddCases();
        Open();
        int id = 0;
        for (const Case& invoice : kCases) {
            ++id;
            SCOPED_TRACE(QString("invoice %1 in %2").arg(id).arg(QLocale().name()).toStdString());
            // The rate changes before the move to the invoice, so that the invoice is loaded under
            // the rate it is checked against.
            ChargeVat(invoice.vatPercent);
            const QString total = Money(invoice.total);

            // Invoice 1 is already on show when its rate is set. Leaving the tab and coming back
            // loads it again, as Next does for the others.
            if (id == 1) {
                GoTo(Tab::Payments);
                GoTo(Tab::Invoices);
            } else {
                Click("Next");
            }
            // On the wrong invoice each later comparison would fail too, so the run stops here.
            ASSERT_EQ(Text("txtInvoiceID"), QString::number(id));
            for (size_t row = 0; row < invoice.lines.size(); ++row) {
                // value() gives an empty string for a cell that is missing, so a short row fails
                // the comparison and does not crash.
                const QStringList cells = GridRow(static_cast<int>(row)).split(u'|');
                EXPECT_EQ(cells.value(2), FormatRate(Exact(invoice.lines[row].rate)));
                EXPECT_EQ(cells.value(3), Money(invoice.lines[row].amount));
            }
            EXPECT_EQ(Text("mskInvoiceTotal"), total);
            if (!gVATPercent.IsZero()) {
                EXPECT_EQ(Text("mskInvoiceVAT"), Money(invoice.vat));
            }

            // No payment is stored for these invoices, so amount and balance are both the total.
            EXPECT_EQ(
                Rows(
                    QString("SELECT InvoiceAmt, Balance FROM qselOpenInvoices WHERE InvoiceID = %1").arg(id)),
                QStringList{Exact(invoice.total).ToText() + u'|' + Exact(invoice.total).ToText()});

            MakeInvoiceTable(id);
            const QString printed = Print(kInvoiceReportFile);
            // Rate and amount are sought as one piece, so a right amount beside another rate does
            // not pass.
            for (const Line& line : invoice.lines)
                EXPECT_THAT(printed, Shows(FormatRate(Exact(line.rate)) + u' ' + Money(line.amount) + u'\n'));
            if (!gVATPercent.IsZero()) {
                // The percentage between the brackets is left out: this check ends at the opening
                // one and the next begins at the closing one.
                EXPECT_THAT(printed, Shows("Subtotal " + Money(invoice.subtotal) + "\nValue Added Tax ("));
                EXPECT_THAT(printed, Shows(") " + Money(invoice.vat) + "\nTotal " + total));
            }
            EXPECT_THAT(printed, Shows("Total " + total + "\nAccount Balance " + total));

            // Report 5 covers all the clients, so only the line of this one is compared. It ends
            // with amount and balance, equal here.
            MakeBillingReportTable(5, "");
            EXPECT_TRUE(LineOf(Print("Receivables.rpt"), QString("Client %1 ").arg(id))
                            .endsWith(total + u' ' + total));
            // The condition is added to another one and so begins with AND.
            MakeBillingReportTable(7, " AND ClientName = 'Client " + QString::number(id) + "'");
            const QString billing = Print("Billing.rpt");
            if (!gVATPercent.IsZero()) {
                EXPECT_THAT(billing, Shows("Value Added Tax " + Money(invoice.vat)));
            }
            // Paid and balance follow the total on this line, so the total cannot be expected at
            // its end.
            EXPECT_TRUE(LineOf(billing, QString("Total for Invoice %1").arg(id)).contains(total))
                << billing.toStdString();
        }
    }

    // At 12.3456 % VAT, invoice 1 of "Client 1" owes the total that is typed as paid with half a cent more.
    // Invoice 2 owes 200.00 + 24.69 and has two payments of 50.005 stored by another program: they are
    // 100.02 paid, where the cents of their exact sum would be 100.01, and leave 124.67 owed.
    void PayToTheCent(const char* rate, const QString& keys, const char* paid)
    {
        Sql("INSERT INTO tblClient (ClientName, TermsID) VALUES ('Client 1', 1)");
        for (const int id : {1, 2})
            Sql("INSERT INTO tblInvoice (InvoiceID, ClientName, Terms, InvoiceDate) VALUES (?, 'Client 1', "
                "'Net 30', #12/14/26#)",
                {id});
        Sql("INSERT INTO tblInvoiceItems VALUES (1, 1, 1, 'Work', ?)", {Exact(rate)});
        Sql("INSERT INTO tblInvoiceItems VALUES (2, 1, 1, 'Work', 200)");
        for (int payment = 0; payment < 2; ++payment)
            Sql("INSERT INTO tblPayment (InvoiceID, PaymentDate, PaymentAmt) VALUES (2, #12/14/26#, 50.005)");
        Open(Tab::Payments);
        // Invoice 1 then owes the rate plus VAT to the cent: 313.73 + 38.73 = 352.46, 36.15 + 4.46
        // = 40.61 or 926.26 + 114.35 = 1040.61.
        ChargeVat("12.3456");

        Click("New");
        Focus("ssdcboPaymentInvoices");
        // The keys give invoice number, date and amount. The last tab leaves the amount box, which
        // then shows the rounded amount.
        Type(keys);
        EXPECT_EQ(Text("mskPaymentAmount"), Money(paid));
        Menu("mnuRecordUpdate(2)");
        EXPECT_EQ(Rows("SELECT PaymentAmt FROM tblPayment WHERE InvoiceID = 1"),
                  QStringList{Exact(paid).ToText()});
        EXPECT_EQ(Text("mskPaymentAmount"), Money(paid));
        // Paid in full, invoice 1 is no longer open. For invoice 2, 224.69 - 100.02 = 124.67.
        EXPECT_EQ(Rows("SELECT InvoiceID, SumOfPaymentAmt, Balance FROM qselOpenInvoices"),
                  QStringList{"2|100.02|124.67"});

        MakeInvoiceTable(1);
        EXPECT_THAT(Print(kInvoiceReportFile),
                    Shows("Total " + Money(paid) + "\nAccount Balance " + Money("124.67")));
        MakeBillingReportTable(5, "");
        const QString receivables = Print("Receivables.rpt");
        EXPECT_THAT(receivables, Shows("Grand Total " + Money("224.69") + u' ' + Money("124.67")));
        EXPECT_EQ(LineOf(receivables, "Client 1 1 "), "");
        MakeBillingReportTable(6, "");
        // The history counts payments of settled and open invoices alike: 352.46 + 100.02 = 452.48
        // in the first test.
        EXPECT_THAT(Print("PaymentHistory.rpt"),
                    Shows("Total for Client 1 " + FormatMoney(Exact(paid) + Exact("100.02"))));
        MakeBillingReportTable(7, "");
        const QString billing = Print("Billing.rpt");
        // Each 50.005 is rounded by itself to 50.01 before the two are added, which gives the
        // 100.02.
        EXPECT_THAT(billing, Shows(" " + Money("50.01") + "\nTotal for Invoice 2 " + Money("224.69") + u' ' +
                                   Money("100.02") + u' ' + Money("124.67")));
        EXPECT_THAT(billing,
                    Shows("Total for Invoice 1 " + Money(paid) + u' ' + Money(paid) + u' ' + Money("0.00")));
    }

    ScriptedPrinters printers;
};

TEST_F(MoneyEverywhere, APaymentIsItsCentsUnderADecimalPoint)
{
    PayToTheCent("313.73", "1\t1215\t352.455\t", "352.46");
}

TEST_F(MoneyEverywhere, APaymentIsItsCentsUnderADecimalComma)
{
    UseRegion("de_DE");
    // The date is typed day first here, 1512, and the amount with a comma.
    PayToTheCent("36.15", "1\t1512\t40,605\t", "40.61");
}

// LC_MONETARY may give money other marks than numbers: an amount is typed in those of money.
TEST_F(MoneyEverywhere, APaymentIsItsCentsInTheMarksOfMoney)
{
    UseRegion("en_US", "de_DE");
    PayToTheCent("313.73", "1\t1215\t352,455\t", "352.46");
    EXPECT_EQ(Money("352.46"), "352,46 €");
}

TEST_F(MoneyEverywhere, APaymentIsItsCentsInTheMarksOfMoneyUnderADecimalComma)
{
    UseRegion("de_DE", "en_US");
    // The comma groups thousands in money here, while it is the decimal mark of plain numbers.
    PayToTheCent("926.26", "1\t1512\t1,040.605\t", "1040.61");
    EXPECT_EQ(Money("1040.61"), "$1,040.61");
}

TEST_F(MoneyEverywhere, UnderADecimalPoint)
{
    ShowTheSameAmountsEverywhere();
}

TEST_F(MoneyEverywhere, UnderADecimalComma)
{
    UseRegion("de_DE");
    ShowTheSameAmountsEverywhere();
}

TEST_F(MoneyEverywhere, InTheMarksOfMoneyWhereNumbersHaveOthers)
{
    UseRegion("en_US", "de_DE");
    // Shows that the two regions really differ before the long comparison: a rate takes the marks
    // of money, with brackets for a negative one, and a plain number keeps its point.
    EXPECT_EQ(FormatRate(Exact("-1234.5678")) + u' ' + FormatNumber(Exact("1234.5")),
              "(1.234,5678) € 1234.5");
    ShowTheSameAmountsEverywhere();
}

} // namespace
} // namespace tarn
