/*
 * Drives the Invoices tab through its fields, grid and menus, and compares what it shows with the
 * rows stored in tblInvoice and tblInvoiceItems. A test first stores its invoices, then opens the
 * program on them; answers to questions are queued before the click or key that raises them. Edits
 * to a header stay pending until the user moves on, so several tests move to another record or tab
 * before they read the tables.
 */
#include "app/frmMain.h"
#include "billing/InvoicesTab.h"

namespace tarn {
namespace {

using Invoices = InvoicesTab;

const QString kDeleteQuestion = "If you delete this record, all associated payment records will be removed.\r"
                                "Are you sure you wish to delete this invoice?";

TEST_F(Invoices, NewStartsAtTheStartingNumberAndDeletingTheLastEmptiesThePage)
{
    // The first invoice takes this number, and the next one follows the highest that exists: 100,
    // then 101.
    Sql("UPDATE tblVersion SET InvStart = 100");
    Open();
    EXPECT_FALSE(IsEnabled("frameInvoice(0)") || IsEnabled(kGrid));

    Click("New");
    EXPECT_EQ(Headers(), QStringList{"100|Null|Null|" + kCycle + "|Null"});
    EXPECT_EQ(Focused(), "txtInvoiceRange");
    EXPECT_EQ(Text("mskInvoice"), "12/16/2026");
    EXPECT_EQ(Text("mskInvoiceTotal"), "");
    // Typing starts in the range field and tabs on to the purchase order, then into the grid as
    // quantity 2, item Paper and rate 4, which makes the $8.00 checked below.
    Type("May\t\t\tP1\t2\tPaper\t4");
    Click("New");
    EXPECT_EQ(Headers(), (QStringList{"100|Null|Null|May|P1", "101|Null|Null|" + kCycle + "|Null"}));
    EXPECT_EQ(Text("RecordCount"), "Record: 2 of 2");

    // The No must leave invoice 101 in place. The Yes removes it, and invoice 100 comes up with
    // its total.
    user.Answers(kDeleteQuestion, Answer::No);
    Click("Delete");
    user.Answers(kDeleteQuestion, Answer::Yes);
    Click("Delete");
    EXPECT_EQ(Text("mskInvoiceTotal"), "$8.00");

    ClickCell(kGrid, 1, 0);
    Type("9"); // goes with its invoice, unasked
    user.Answers(kDeleteQuestion, Answer::Yes);
    Click("Delete");
    EXPECT_EQ(Headers() + Lines(), QStringList());
    EXPECT_EQ(Text("txtInvoiceID") + Text("txtInvoiceRange") + Text("mskInvoiceTotal"), "");
    EXPECT_EQ(Get<QTableView>(kGrid).model()->rowCount(), 0);
    EXPECT_FALSE(IsEnabled("frameInvoice(0)") || IsEnabled(kGrid));
}

TEST_F(Invoices, TotalAndVatAreThoseOfTheInvoiceShownInTheRegionsCurrency)
{
    AddInvoices();
    // The invoice now names a client that does not exist, so no projects belong to it. That is why
    // Design, typed below, gets no rate.
    Sql("UPDATE tblInvoice SET ClientName = 'Gone' WHERE InvoiceID = 2");
    Sql("INSERT INTO tblInvoiceItems VALUES (2, 1, 0.33, 'Design', 75.5)");
    UseRegion("de_DE");
    Open();
    EXPECT_FALSE(IsShown("mskInvoiceVAT") || IsShown("lblInvoiceVAT"));
    EXPECT_EQ(Text("mskInvoiceTotal"), "100,00 €");

    ChargeVat("17.5");
    Window().ApplySettings();
    EXPECT_TRUE(IsShown("mskInvoiceVAT") && IsShown("lblInvoiceVAT"));
    EXPECT_EQ(Text("mskInvoiceVAT") + " " + Text("mskInvoiceTotal"), "17,50 € 117,50 €");

    Click("Next");
    EXPECT_EQ(GridRow(0), "0,33|Design|75,50 €|24,92 €");
    // 0.33 hours at 75.50 make 24.915, shown as 24.92. VAT of 17.5% adds 4.36, which gives 29.28.
    EXPECT_EQ(Text("mskInvoiceVAT") + " " + Text("mskInvoiceTotal"), "4,36 € 29,28 €");
    ClickCell(kGrid, 1, 1);
    Type("Design\t");
    EXPECT_EQ(GridRow(1), "1|Design|0,00 €|0,00 €") << "the previous invoice's projects are not offered";
}

TEST_F(Invoices, TheClientsTermsFillOnlyAnInvoiceThatHasNone)
{
    AddInvoices();
    Open();
    Choose("dcboInvoiceClients", "Bolt");
    // Invoice 1 already has T1, so choosing Bolt does not bring in Bolt's own T3.
    EXPECT_EQ(Text("dcboInvoiceTerms"), "T1");
    user.Answers(kSaveQuestion, Answer::No);
    Click("Next");
    // The No discards the change of client on invoice 1. Invoice 2 had no terms and has been given
    // Bolt's T3.
    EXPECT_EQ(Headers(), (QStringList{"1|Acme|T1|Null|Old", "2|Bolt|T3|Null|Null"}));

    Click("New");
    Choose("dcboInvoiceClients", "Acme");
    Press(Qt::Key_Down);
    Menu("mnuRecordUpdate(2)");
    Press(Qt::Key_Up);
    GoTo(Tab::Clients);
    EXPECT_EQ(Headers().last(), "3|Acme|T3|" + kCycle + "|Null");
}

TEST_F(Invoices, DateAndNotesAreStoredWithTheHeader)
{
    AddInvoices();
    Open();
    Click("mskInvoice");
    // Only month and day are typed; the year stays 2026, as the stored date shows.
    Fill("mskInvoice", "0301");
    user.WorksIn("frmNotes", [] {
        Type("Thanks");
        Press(Qt::Key_Escape);
    });
    Click("sscmdInvoiceNotes");
    // The box is ticked as soon as the notes are closed, before the header is saved.
    EXPECT_TRUE(IsChecked("chkInvoiceNotes"));
    user.Answers(kSaveQuestion, Answer::Yes);
    Click("Next");
    EXPECT_FALSE(IsChecked("chkInvoiceNotes"));
    EXPECT_EQ(Rows("SELECT InvoiceDate, Notes FROM tblInvoice").first(), "2026-03-01 00:00:00|Thanks");
}

TEST_F(Invoices, FollowsARenamedClientAndKeepsTheInvoiceShown)
{
    AddInvoices();
    Open();
    Click("Next");
    GoTo(Tab::Clients);
    Click("Next");
    Fill("txtClient(0)", "Cobalt");
    Click("Save");
    GoTo(Tab::Invoices);
    // The invoice number and the client's name are joined here: invoice 2 is still shown, under
    // the new name.
    EXPECT_EQ(Text("txtInvoiceID") + Text("dcboInvoiceClients"), "2Cobalt");
    EXPECT_FALSE(Items("dcboInvoiceClients").contains("Bolt"));
}

TEST_F(Invoices, NothingChangesWithoutTheEditPassword)
{
    AddInvoices();
    AddTime("2026-12-08 09:00", "2026-12-08 10:00");
    Protect(*this, {"EditBilling"});
    // Taken before the refused attempts, as the state that they must leave untouched.
    const QStringList before = Headers() + Lines();
    Open(Tab::RecordedTimes);
    ClickCell("tgrdTimes", 0, 1);
    RightClick("tgrdTimes");
    RefusesPassword(user);
    Menu("mnuGeneratePopup");

    ClickCell(kGrid, 0, 0);
    RefusesPassword(user);
    Type("7\t\t\t");
    EXPECT_EQ(GridRow(0), "2|Paper|$10.00|$20.00");
    user.Answers("Are you sure you wish to delete this item?", Answer::Yes);
    RefusesPassword(user);
    Press(Qt::Key_Delete);
    RefusesPassword(user);
    Menu("mnuRecordAutoInvoice");
    // Typing into the field asks for nothing yet. The password is asked for on leaving the tab,
    // and the refusal brings the old value back.
    Fill("txtInvoicePO", "New");
    RefusesPassword(user);
    GoTo(Tab::Timer);
    GoTo(Tab::Invoices);
    EXPECT_EQ(Text("txtInvoicePO"), "Old");
    EXPECT_EQ(Headers() + Lines(), before);

    ClickCell(kGrid, 0, 0);
    // The same keys as in the refused attempt, so the password alone makes the difference.
    GivesPassword(user);
    Type("7\t\t\t");
    EXPECT_EQ(Lines().first(), "1|1|7|Paper|10");
}

} // namespace
} // namespace tarn
