/*
 * Follows invoices from their stored lines through the work table ztblInvoice to the printed
 * pages, with their VAT, account balance and page breaks. MakeInvoiceTable fills the table for one
 * invoice number and MakeInvoiceRunTable for the invoices numbered above a given one; both return
 * the count of rows. The VAT rate, the region and the mask option are settings outside the table,
 * so a test changes them before it makes the table again. Print shows only what was made last, and
 * PrintInvoice joins the two steps.
 */
#include "SmallFirm.h"
#include "billing/reports/InvoiceTable.h"

#include <QRegularExpression>

namespace tarn {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

class Invoice : public SmallFirm {
protected:
    // The lines come to 100 + 30 + 20 = 150, the subtotal that the VAT and balances below are
    // worked out from.
    Invoice()
    {
        AddInvoice(12, "O'Neil Mills", {{"Survey", 2, "50"}, {"Audit", 1, "30"}, {"Travel", 0.5, "40"}});
    }

    // Replaces the work table before printing, so rows or pages of an earlier table that a test
    // still needs must be fetched first.
    QStringList PrintInvoice(int id)
    {
        MakeInvoiceTable(id);
        return Print(kInvoiceReportFile);
    }
};

TEST_F(Invoice, TheVatLineFollowsTheItemsAndRaisesTheBalance)
{
    EXPECT_EQ(MakeInvoiceTable(12), 3);
    // The documented columns stay in their places; the line's amount and whether it is readable follow.
    EXPECT_EQ(WorkColumns("ztblInvoice"),
              "InvoiceID, InvoiceDate, InvoiceRange, ClientName, Street, Suite, City, State, ZIP, ZipNoMask, "
              "ContactFirst, ContactLast, Terms, PONumber, ItemDesc, ItemQty, ItemRate, ClientBalance, "
              "BillerName, BillerStreet, BillerSuite, BillerCity, BillerState, BillerZip, BillerZipNoMask, "
              "BillerVoice, BillerVoiceNoMask, BillerFax, BillerFaxNoMask, BillerEmail, BillerInternet, "
              "BillerMessage, MaskOption, VAT, ItemAmt, AmountsReadable");
    EXPECT_THAT(Print(kInvoiceReportFile),
                ElementsAre(AllOf(Shows("Travel 0.50 $40.00 $20.00\nTotal $150.00\n"), Not(Shows("Tax")))));

    UseRegion("de_DE");
    ChargeVat("17.5");
    // The fourth row is the VAT line. It carries the subtotal as its quantity and the rate as a
    // fraction, 150 x 0.175 = 26.25, and it comes last in the table.
    EXPECT_EQ(MakeInvoiceTable(12), 4);
    EXPECT_EQ(
        WorkRows("SELECT ClientName, ItemDesc, ItemQty, ItemRate, ItemAmt, MaskOption, VAT FROM ztblInvoice")
            .back(),
        (Values{"O'Neil Mills", "Value Added Tax", Amount("150"), 0.175, Amount("26.25"), 1, 0.175}));
    // DISTINCT yields a single row because each line of the invoice repeats the same balance, here
    // with the VAT included: 150 + 26.25.
    EXPECT_THAT(WorkRows("SELECT DISTINCT ClientBalance FROM ztblInvoice"),
                ElementsAre(Values{Amount("176.25")}));
    EXPECT_THAT(Print(kInvoiceReportFile),
                ElementsAre(AllOf(
                    Shows("Invoice Date 14.12.2026"),
                    Shows("Survey 2,00 50,00 € 100,00 €\nAudit 1,00 30,00 € 30,00 €\n"
                          "Travel 0,50 40,00 € 20,00 €\nSubtotal 150,00 €\n"
                          "Value Added Tax (17,5%) 26,25 €\nTotal 176,25 €\nAccount Balance 176,25 €"))));
}

TEST_F(Invoice, TheTotalIsExactForAFineRateAndALargeSubtotal)
{
    ChargeVat("8.875");
    // Each line is rounded to cents before it is added: 1.17 x 99.99 = 116.9883 counts as 116.99.
    // The VAT lies only 0.000725 above half a cent, so a small loss of precision would print .50
    // instead of .51. The third line is an ordinary item despite its description and lowers the
    // subtotal.
    AddInvoice(13, "Acme",
               {{"Plant", 3, "4115226.33"}, {"Advice", 1.17, "99.99"}, {"Value Added Tax", 1, "-10"}});

    // 12,345,678.99 + 116.99 - 10 = 12,345,785.98, and 8.875 % of that is 1,095,688.505725.
    MakeInvoiceTable(13);
    EXPECT_EQ(WorkRows("SELECT ItemDesc, ItemQty, ItemRate, ItemAmt FROM ztblInvoice").back(),
              (Values{"Value Added Tax", Amount("12345785.98"), 0.08875, Amount("1095688.51")}));
    EXPECT_THAT(PrintInvoice(13),
                ElementsAre(Shows("Value Added Tax 1.00 ($10.00) ($10.00)\nSubtotal $12,345,785.98\n"
                                  "Value Added Tax (8.875%) $1,095,688.51\nTotal $13,441,474.49\n")));
}

TEST_F(Invoice, WithoutLinesItsSubtotalIsZeroAndWithoutRowsNothingIsAdded)
{
    ChargeVat("20");
    // An invoice without lines still prints, with VAT on zero. The balance is that of the client's
    // other invoice, 150 x 1.2 = 180.
    AddInvoice(13, "O'Neil Mills", {});
    EXPECT_THAT(PrintInvoice(13), ElementsAre(Shows("Amount\nSubtotal $0.00\nValue Added Tax (20%) $0.00\n"
                                                    "Total $0.00\nAccount Balance $180.00")));
    // There is no invoice 99, and none is numbered above 13. The VAT line must not turn such an
    // empty result into a row.
    EXPECT_EQ(MakeInvoiceTable(99), 0);
    EXPECT_EQ(MakeInvoiceRunTable(13), 0);
}

TEST_F(Invoice, OfAClientWhoOwesNothingItShowsABalanceOfZero)
{
    AddInvoice(20, "Acme", {});
    EXPECT_THAT(PrintInvoice(20), ElementsAre(Shows("Total $0.00\nAccount Balance $0.00")));

    AddInvoice(21, "Acme", {{"Retainer", 2, "400"}});
    AddPayment(21, "2026-12-14", "800");
    Run("UPDATE tblInvoice SET Terms = 'Prepaid' WHERE ClientName = 'Acme'");
    EXPECT_THAT(PrintInvoice(21), ElementsAre(Shows("Total $800.00\nAccount Balance $0.00")));

    // The VAT raises the total to 880 while 800 is paid. The open 80 must not appear as a balance,
    // because prepaid invoices count in none.
    ChargeVat("10");
    EXPECT_THAT(PrintInvoice(21), ElementsAre(Shows("Total $880.00\nAccount Balance $0.00")));
}

// Its balance is what the invoices of its name owe, as the receivables count them: 176.25 + 35.25 - 10.01.
TEST_F(Invoice, OfADeletedClientItStillPrintsWithTheNameItCarries)
{
    ChargeVat("17.5");
    Run("UPDATE tblClient SET Street = '1 Mill Lane' WHERE ClientID = 1");
    AddInvoice(13, "O'Neil Mills", {{"Audit", 1, "30"}});
    // The half cent is rounded up, so this payment counts as 10.01.
    AddPayment(13, "2026-12-15", "10.005");
    const QString printed = "BILL TO Invoice Number 12\nO'Neil Mills Invoice Date 12/14/2026\n";
    const QString lines = "Survey 2.00 $50.00 $100.00\nAudit 1.00 $30.00 $30.00\nTravel 0.50 $40.00 $20.00\n"
                          "Subtotal $150.00\nValue Added Tax (17.5%) $26.25\nTotal $176.25\n"
                          "Account Balance $201.49";
    EXPECT_THAT(PrintInvoice(12), ElementsAre(AllOf(Shows(printed), Shows("1 Mill Lane"), Shows(lines))));

    // The name is kept in the invoice itself, the street only in the client's record. Deleting the
    // client therefore removes the address and leaves the name, the lines and the balance as they
    // were.
    Run("DELETE FROM tblClient WHERE ClientID = 1");
    EXPECT_THAT(PrintInvoice(12), ElementsAre(AllOf(Shows(printed), Not(Shows("Mill Lane")), Shows(lines))));
}

TEST_F(Invoice, EachOfARunHasItsOwnPagesAndVat)
{
    ChargeVat("10");
    AddInvoice(40, "Acme", std::vector<Item>(40, {"Support", 1.5, "10"}));
    AddInvoice(41, "O'Neil Mills", {{"Audit", 1, "30"}});
    AddInvoice(42, "Acme", {{"Other period", 1, "5"}});
    // Another period keeps invoice 42 out of the run, but not out of the client's balance: 40 x 15
    // = 600 plus 60 VAT is 660, and 5 plus 0.50 VAT brings it to 665.50.
    Run("UPDATE tblInvoice SET InvoiceRange = '1/1/26-1/7/26' WHERE InvoiceID = 42");

    // 40 lines and a VAT line for invoice 40, one line and a VAT line for invoice 41.
    EXPECT_EQ(MakeInvoiceRunTable(12), 43);
    const QStringList pages = Print(kInvoiceReportFile);
    EXPECT_THAT(
        pages,
        ElementsAre(AllOf(Shows("Invoice Number 40"), Not(Shows("Total")), Shows("Page 1 of 2")),
                    AllOf(Shows("Invoice 40 (continued)\nDescription Quantity Rate Amount"),
                          Shows("$60.00\nTotal $660.00\nAccount Balance $665.50"), Shows("Page 2 of 2")),
                    AllOf(Shows("Invoice Number 41"), Shows("$3.00\nTotal $33.00\nAccount Balance $198.00"),
                          Not(Shows("Acme")), Shows("Page 1 of 1"))));
    // Counted over all pages, so that a line lost or printed twice at the page break would show.
    EXPECT_EQ(pages.join(u'\n').count("Support 1.50 $10.00 $15.00"), 40);
}

// Printed alone, an invoice sums only its client's invoices; in a run, every client's at once. Both give the
// same balance, for a name in other letters, a longer name, a prepaid invoice and an invoice without a client
// too.
TEST_F(Invoice, AloneItShowsTheBalanceThatARunShows)
{
    ChargeVat("10");
    AddInvoice(13, "o'neil mills", {{"Audit", 1, "30"}});
    AddInvoice(14, "O'Neil Mills Two", {{"Other", 1, "7"}});
    AddInvoice(15, "O'Neil Mills", {{"Retainer", 1, "100"}});
    AddPayment(15, "2026-12-15", "20");
    AddPayment(12, "2026-12-15", "10.005");
    AddInvoice(16, "Nobody", {{"Loose", 1, "9"}});
    Run("UPDATE tblInvoice SET Terms = 'Prepaid' WHERE InvoiceID = 15");
    Run("UPDATE tblInvoice SET ClientName = Null WHERE InvoiceID = 16");

    // Takes the rest of the line after the label, or an empty string where the page has no such
    // line.
    const auto balance = [](const QString& page) {
        return QRegularExpression("Account Balance [^\\n]*").match(page).captured();
    };
    EXPECT_EQ(MakeInvoiceRunTable(11), 12); // seven lines and five VAT lines
    // The run is printed before the loop, since PrintInvoice replaces its table.
    const QStringList run = Print(kInvoiceReportFile);
    ASSERT_EQ(run.size(), 5);
    for (int id = 12; id <= 16; ++id) {
        const QStringList alone = PrintInvoice(id);
        ASSERT_EQ(alone.size(), 1);
        // Without this check, two pages that both lack a balance would compare as equal.
        EXPECT_FALSE(balance(alone[0]).isEmpty());
        // Each of the five invoices fills one page, in the order of their numbers, so invoice 12
        // is at index 0.
        EXPECT_EQ(balance(alone[0]), balance(run[id - 12])) << id;
    }
}

TEST_F(Invoice, EmptyFieldsAndUnfilledMasksLeaveNoDebris)
{
    Run("UPDATE tblBiller SET BillerCity = 'Salem', BillerZip = '12345-____', BillerZipNoMask = 'SW1A 1AA', "
        "BillerVoice = '(555) 123-4567', BillerVoiceNoMask = '020 7946', BillerFax = '(___) ___-____'");
    Run("UPDATE tblClient SET ContactLast = 'Moss', State = 'OR', ZIP = '     -    '");

    // Should nothing be printed, value(0) gives an empty string and the checks for text fail,
    // where an index would be out of range.
    const QString masked = PrintInvoice(12).value(0);
    EXPECT_THAT(masked, Shows("Salem 12345 Phone (555) 123-4567\n"));
    EXPECT_THAT(masked, Shows("Attn: Moss"));
    // These are looked for on the whole page, amounts included. The comma is a fair test only
    // while no amount reaches 1,000; the fixture's total is 150.
    for (const char* debris : {"_", "Fax", "PO Number", ",", " -"})
        EXPECT_THAT(masked, Not(Shows(debris)));

    // The columns whose names end in NoMask now supply the ZIP and the phone number, and the table
    // has to be made again for that.
    gMasks = false;
    EXPECT_THAT(PrintInvoice(12), ElementsAre(Shows("Salem SW1A 1AA Phone 020 7946\n")));
}

} // namespace
} // namespace tarn
