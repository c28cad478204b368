// What another workstation does to the invoice or the payment that is shown here.
#include "billing/InvoicesTab.h"

#include <QFile>

namespace tarn {
namespace {

// Sql stands for the other workstation: it changes the file behind the page that the program
// already shows.
class TwoWorkstations : public InvoicesTab {
protected:
    TwoWorkstations() { AddInvoices(); }
};

TEST_F(TwoWorkstations, ChangingOneCellKeepsWhatTheOtherChangedInThatLine)
{
    Open();
    Sql("UPDATE tblInvoiceItems SET ItemRate = 12.5, ItemDesc = 'Card' WHERE ItemID = 1");
    // Only the quantity is typed. The rate and text must come from the file, not from the page: 4
    // at 12.50 is $50.00, and the rest of the invoice brings the total to $130.00.
    ClickCell(kGrid, 0, 0);
    Type("4");
    Press(Qt::Key_Down);
    EXPECT_EQ(Lines().first(), "1|1|4|Card|12.5");
    EXPECT_EQ(Text("mskInvoiceTotal"), "$130.00");
}

TEST_F(TwoWorkstations, EnteringTheTabShowsInvoicesAndClientsAsTheyAreNow)
{
    // Opened on another tab, so that Invoices is entered only after the file has changed.
    Open(Tab::Timer);
    Sql("UPDATE tblClient SET ClientName = 'Cobalt' WHERE ClientName = 'Bolt'");
    Sql("UPDATE tblInvoice SET ClientName = 'Cobalt' WHERE ClientName = 'Bolt'");
    Sql("UPDATE tblInvoice SET PONumber = 'New' WHERE InvoiceID = 1");
    Sql("INSERT INTO tblInvoice (ClientName) VALUES ('Acme')");
    GoTo(Tab::Invoices);
    EXPECT_EQ(Text("txtInvoicePO"), "New");
    EXPECT_EQ(Text("RecordCount"), "Record: 1 of 3");
    EXPECT_FALSE(Items("dcboInvoiceClients").contains("Bolt")) << "no client would own such an invoice";
}

TEST_F(TwoWorkstations, TheEditsOfAnInvoiceThatWasDeletedCanBeGivenUp)
{
    Open();
    ClickCell(kGrid, 0, 0);
    Type("4");
    Fill("txtInvoicePO", "New");
    Sql("DELETE FROM tblInvoice WHERE InvoiceID = 1");
    // The first Next tries to save and fails, so the page stays. The second asks again, and No
    // drops the edits and moves on to invoice 2.
    user.Reads("The record could not be saved.\rThe record has been deleted.");
    Click("Next");
    user.Answers(kSaveQuestion, Answer::No);
    Click("Next");
    EXPECT_EQ(Text("txtInvoiceID"), "2");
}

TEST_F(TwoWorkstations, AFileOutOfReachLeavesNoLinesUnderAnotherInvoicesHeader)
{
    Open();
    GoTo(Tab::Clients);
    Sql("DELETE FROM tblInvoice WHERE InvoiceID = 1");
    Click("New"); // has the invoices read again
    ASSERT_TRUE(QFile::rename(gDatabasePath, "away"));
    user.ReadsErrorNotice();
    GoTo(Tab::Invoices);
    TakeLog();
    // Number and total are joined, so "2" alone means that invoice 2 is shown with a blank total.
    EXPECT_EQ(Text("txtInvoiceID") + Text("mskInvoiceTotal"), "2");
    EXPECT_EQ(Get<QTableView>(kGrid).model()->rowCount(), 0);
}

TEST_F(TwoWorkstations, ADeletionDoesNotEndOnARecordThatIsGone)
{
    for (int amount = 1; amount <= 3; ++amount)
        Sql("INSERT INTO tblPayment (InvoiceID, PaymentAmt) VALUES (1, ?)", {amount});
    Open(Tab::Payments);
    Click("Last");
    // The last payment, 3, is on the page while 1 disappears. Deleting 3 leaves only 2, so the
    // count must be read again and not just lowered from 3 to 2.
    Sql("DELETE FROM tblPayment WHERE PaymentID = 1");
    user.Answers("Are you sure you wish to delete this payment record?", Answer::Yes);
    Click("Delete");
    EXPECT_EQ(Text("txtPayment"), "2");
    EXPECT_EQ(Text("RecordCount"), "Record: 1 of 1");
}

} // namespace
} // namespace tarn
