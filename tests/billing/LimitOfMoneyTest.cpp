// The one limit of money: what can be typed on an invoice can be stored and summed, and a sum beyond the
// largest amount is unknown, blank on every page and report and named once, never an error.
#include "billing/InvoicesTab.h"
#include "platform/db/engine/Connection.h"
#include "support/ScriptedPrinters.h"

namespace tarn {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

const QString kTooLarge = "These sums come to more than the largest amount, $500,000,000,000.00, so they are "
                          "shown blank:\r";

class LimitOfMoney : public InvoicesTab {
protected:
    LimitOfMoney()
    {
        for (const char* row : {"12, 'Bolt'", "13, 'Bolt'", "14, 'Acme'"})
            Sql(QString("INSERT INTO tblInvoice (InvoiceID, ClientName, InvoiceDate) VALUES (%1, #12/14/26#)")
                    .arg(row));
        Sql("INSERT INTO tblInvoiceItems VALUES (14, 1, 1, 'Build', 30)");
        Sql("INSERT INTO tblPayment (InvoiceID, PaymentAmt) VALUES (14, 5)");
    }

    // As another program writes, without this program's rules.
    void Careless(const QString& statement) { Connection(gDatabasePath).Run(statement); }

    QStringList PrintReport(const char* name)
    {
        GoTo(Tab::Reports);
        Choose("dblstReports", name);
        Menu("mnuFilePrint(1)");
        return printers.TakePages();
    }

    static void ShowInvoice(int id)
    {
        for (int moves = 0; moves < 5 && Text("txtInvoiceID").toInt() != id; ++moves)
            Click(Text("txtInvoiceID").toInt() < id ? "Next" : "Previous");
    }

    QStringList PrintInvoice(int id)
    {
        GoTo(Tab::Invoices);
        ShowInvoice(id);
        Menu("mnuFilePrint(1)");
        return printers.TakePages();
    }

    ScriptedPrinters printers;
};

// Each invoice is typed whole; what the client owes for the three is unknown, and named at the next start.
TEST_F(LimitOfMoney, ThreeTypedInvoicesOfOneClientOweASumThatIsNamedAndBlank)
{
    Sql("INSERT INTO tblInvoice (InvoiceID, ClientName, InvoiceDate) VALUES (15, 'Bolt', #12/14/26#)");
    Open();
    for (const int id : {12, 13, 15}) {
        ShowInvoice(id);
        ClickCell(kGrid, 0, 0);
        Type("1\tWork\t200000000000\t");
        EXPECT_EQ(Text("mskInvoiceTotal"), "$200,000,000,000.00");
    }
    EXPECT_EQ(Rows("SELECT InvoiceID, ItemQty, ItemRate FROM tblInvoiceItems WHERE ItemRate > 30"),
              (QStringList{"12|1|200000000000", "13|1|200000000000", "15|1|200000000000"}));
    EXPECT_THAT(PrintInvoice(15), ElementsAre(AllOf(Shows("Total $200,000,000,000.00\nAccount Balance\n"))));

    ASSERT_TRUE(Start());
    user.Reads(kTooLarge + "The balance of the clients Bolt: lower or delete a line or a payment of their "
                           "invoices on Invoices or Payments.");
    EXPECT_THAT(PrintReport("Accounts Receivable"),
                ElementsAre(AllOf(Shows("Bolt 15 12/14/2026"), Shows("$200,000,000,000.00"), Shows("Total\n"),
                                  Not(Shows("$600,000")))));
    EXPECT_THAT(PrintReport("Billing History"),
                ElementsAre(AllOf(Shows("Total for Invoice 15 $200,000,000,000.00"),
                                  Shows("Total for Bolt $0.00\n"), Shows("Grand Total $5.00\n"))));
    EXPECT_EQ(TakeLog().count("more than the largest amount"), 1);
}

// The largest line that can be typed prints to the cent as the tab shows it, with its VAT.
TEST_F(LimitOfMoney, TheLargestLineIsPrintedAsTheInvoicesTabShowsIt)
{
    Open();
    ChargeVat("7.7");
    ShowInvoice(12);
    ClickCell(kGrid, 0, 0);
    Type("1\tWork\t249999999999.99\t");
    EXPECT_EQ(Text("mskInvoiceTotal"), "$269,249,999,999.99");
    EXPECT_THAT(PrintInvoice(12),
                ElementsAre(AllOf(Shows("Work 1.00 $249,999,999,999.99 $249,999,999,999.99"),
                                  Shows("Value Added Tax (7.7%) $19,250,000,000.00"),
                                  Shows("Total $269,249,999,999.99\nAccount Balance $269,249,999,999.99"))));
    EXPECT_THAT(PrintReport("Accounts Receivable"),
                ElementsAre(Shows("Bolt 12 12/14/2026 2 $269,249,999,999.99 $269,249,999,999.99")));
    EXPECT_THAT(
        PrintReport("Billing History"),
        ElementsAre(AllOf(Shows("Work 1.00 $249,999,999,999.99 $249,999,999,999.99"),
                          Shows("Total for Invoice 12 $269,249,999,999.99 $0.00 $269,249,999,999.99"))));
}

// What was refused at 0.1 is stored as typed; what cannot be summed on one invoice, even at 100 % VAT, is
// refused.
TEST_F(LimitOfMoney, WhatCanBeTypedIsWhatCanBeStoredAndSummed)
{
    const QString refused = "The item could not be saved.\rThe amount is too large.";
    const struct {
        const char* keys;
        const char* stored; // or "" when refused
    } cases[] = {
        {"0.1\t\t499999999000\t", "0.1|499999999000"},
        {"0.1\t\t499999999900\t", "0.1|499999999900"},
        {"0.1\t\t499999999999.9949\t", "0.1|499999999999.9949"},
        {"0.1\t\t499999999999.995\t", ""}, // its cents are not an amount
        {"1\t\t249999999999.99\t", "1|249999999999.99"},
        {"1\t\t250000000000\t", ""},
        {"1\t\t92233720368547\t", ""},
        {"1\t\t500000000000\t", ""},
        {"1\t\t-500000000000\t", ""},
        {"1\t\t-249999999999.99\t", "1|-249999999999.99"},
        {"1\t\t-249999999999.995\t", ""}, // its amount is 250,000,000,000.00
        {"1e20\t\t1\t", ""},
    };
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        ClickCell(kGrid, 0, 0);
        if (!*c.stored)
            user.Reads(refused);
        Type(c.keys);
        if (!*c.stored)
            Press(Qt::Key_Escape);
        EXPECT_EQ(Rows("SELECT ItemQty, ItemRate FROM tblInvoiceItems WHERE InvoiceID = 12"),
                  *c.stored ? QStringList{c.stored} : QStringList());
        Sql("DELETE FROM tblInvoiceItems WHERE InvoiceID = 12");
        ShowInvoice(13);
        ShowInvoice(12);
    }
}

// Sums of amounts that another program stored, each readable: the sum is unknown, blank and named, and no
// page or report fails.
TEST_F(LimitOfMoney, ASumBeyondTheLargestAmountIsBlankAndNamedOnce)
{
    const struct {
        const char* vat;
        QStringList rows;
        QString named;
        int invoice; // shown blank on the Invoices tab and printed so, or 0
        const char* billed = "Total for Invoice 12 $0.00\nTotal for Bolt $0.00\nGrand Total $5.00\n";
        const char* paid = "Grand Total $5.00";
        const char* receivable = "Grand Total\n";
    } cases[] = {
        {"7.7",
         {"INSERT INTO tblInvoiceItems VALUES (12, 1, 1, 'Work', 260000000000)",
          "INSERT INTO tblInvoiceItems VALUES (12, 2, 1, 'More', 260000000000)"},
         "The lines and VAT of invoices 12: lower or delete a line on Invoices.",
         12},
        // The lines and their VAT are known, not what they come to.
        {"7.7",
         {"INSERT INTO tblInvoiceItems VALUES (12, 1, 1, 'Work', 480000000000)"},
         "The lines and VAT of invoices 12: lower or delete a line on Invoices.",
         12},
        {"0",
         {"INSERT INTO tblInvoiceItems VALUES (12, 1, 1, 'Work', 260000000000)",
          "INSERT INTO tblInvoiceItems VALUES (13, 1, 1, 'More', 260000000000)"},
         "The balance of the clients Bolt: lower or delete a line or a payment of their invoices on Invoices "
         "or Payments.",
         0,
         "Total for Bolt $0.00\nGrand Total $5.00\n"},
        {"0",
         {"INSERT INTO tblInvoiceItems VALUES (12, 1, 1, 'Work', 10)",
          "INSERT INTO tblPayment (InvoiceID, PaymentAmt) VALUES (12, 300000000000)",
          "INSERT INTO tblPayment (InvoiceID, PaymentAmt) VALUES (12, 300000000000)"},
         "The payments of invoices 12: lower or delete a payment on Payments.",
         0,
         "Total for Invoice 12 $10.00\nTotal for Bolt $10.00\nGrand Total $40.00\n",
         "Grand Total\n",
         "2 $10.00\nAcme 14 12/14/2026 2 $30.00 $25.00\nGrand Total $40.00\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows.join("; ").toStdString());
        for (const QString& row : c.rows)
            Careless(row);
        ASSERT_TRUE(Start());
        ChargeVat(c.vat);
        user.Reads(kTooLarge + c.named);
        GoTo(Tab::Invoices);
        EXPECT_EQ(TakeLog().count("more than the largest amount"), 1);

        EXPECT_THAT(PrintReport("Accounts Receivable"),
                    ElementsAre(AllOf(Shows("Acme 14"), Shows("Bolt 12"), Shows(c.receivable))));
        EXPECT_THAT(PrintReport("Billing History"),
                    ElementsAre(AllOf(Shows("Build 1.00 $30.00 $30.00"), Shows(c.billed))));
        EXPECT_THAT(PrintReport("Client Payment History"), ElementsAre(Shows(c.paid)));
        EXPECT_THAT(PrintInvoice(12), ElementsAre(Shows("Account Balance\n")));
        if (c.invoice) {
            ShowInvoice(c.invoice);
            EXPECT_EQ(Text("mskInvoiceTotal"), "");
            EXPECT_THAT(PrintInvoice(c.invoice), ElementsAre(AllOf(Shows("Total\n"), Shows("Work"))));
        }
        Careless("DELETE FROM tblPayment WHERE InvoiceID <> 14");
        Careless("DELETE FROM tblInvoiceItems WHERE InvoiceID <> 14");
    }
}

} // namespace
} // namespace tarn
