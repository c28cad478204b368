/*
 * Works the Payments tab as a user would and reads the results back from tblPayment, the controls
 * and the list of open invoices. The fixture fills the data file before the program starts; each
 * test then opens the tab, edits, and leaves the record by Save, a move, New or another tab. What
 * becomes of a pending edit depends on that way out, on the password and on whether the payment is
 * valid. Expected questions and messages are queued before the action that raises them.
 */
#include "billing/OpenInvoiceList.h"
#include "platform/controls/DataControl.h"
#include "platform/db/engine/Connection.h"
#include "support/window/Passwords.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

namespace tarn {
namespace {

const QString kSaveQuestion = "Do you wish to save changes?";
const QString kDeleteQuestion = "Are you sure you wish to delete this payment record?";

class Payments : public RunningProgram {
protected:
    // Invoice 11 is paid, 12 and 13 are open.
    Payments()
    {
        AddSmallFirm();
        // Invoice 11 comes to 2 x 50 = 100 and is settled by its payment. Invoice 12 comes to 10 x
        // 123.45 = 1234.50, less 34.50 paid leaves 1200. Invoice 13 owes its full 30.
        for (const char* row : {"11, 'Acme'", "12, 'Bolt'", "13, 'Acme'"})
            Sql(QString("INSERT INTO tblInvoice (InvoiceID, ClientName, InvoiceDate) VALUES (%1, #12/14/26#)")
                    .arg(row));
        for (const char* row :
             {"11, 1, 2, 'Design', 50", "12, 1, 10, 'Audit', 123.45", "13, 1, 1, 'Build', 30"})
            Sql(QString("INSERT INTO tblInvoiceItems VALUES (%1)").arg(row));
        Sql("INSERT INTO tblPayment (InvoiceID, PaymentAmt, PaymentMethod, CreditCardType) "
            "VALUES (11, 100, 'Credit Card', 'VISA')");
        Sql("INSERT INTO tblPayment (InvoiceID, PaymentAmt, PaymentMethod) VALUES (12, 34.5, '')");
    }

    // Rows that a test needs from the start must be added before this call.
    void Open()
    {
        ASSERT_TRUE(Start());
        GoTo(Tab::Payments);
    }

    // Names the visible labels among 5 to 9, each followed by ";", so an empty string means that
    // no field of a payment method is shown.
    static QString ShownFields()
    {
        QString shown;
        for (int label = 5; label <= 9; ++label) {
            if (const QString name = QString("lblPayments(%1)").arg(label); IsShown(name))
                shown += Text(name) + ";";
        }
        return shown;
    }
};

TEST_F(Payments, PayingAnInvoiceInFullTakesItOffTheListButKeepsItsNumber)
{
    Open();
    Click("New");
    EXPECT_EQ(Focused(), "mskPaymentDate(0)");
    EXPECT_EQ(Text("mskPaymentDate(0)"), "12/16/2026");
    // New stores a row at once, with no invoice and with Check as its method. It gets number 3
    // after the two of the fixture.
    EXPECT_EQ(Rows("SELECT InvoiceID, PaymentMethod FROM tblPayment WHERE PaymentID = 3"),
              QStringList{"Null|Check"});
    // New alone must not open the records behind the invoice list.
    EXPECT_FALSE(Get<DataControl>("dtaPaymentInvoices").IsOpen());

    EXPECT_EQ(OpenInvoices(),
              (QStringList{"13|Acme|12/14/2026|$30.00|$30.00", "12|Bolt|12/14/2026|$1,234.50|$1,200.00"}));
    EXPECT_EQ(Text("ssdcboPaymentInvoices"), "");
    Choose("ssdcboPaymentInvoices", "12");
    // The tabs lead from the invoice to date, amount, method, check number and notes. The double
    // tab passes over the method, which stays Check.
    Type("\t1215\t1200\t\t4711\tThanks");
    Menu("mnuRecordUpdate(2)");
    EXPECT_EQ(Rows("SELECT InvoiceID, PaymentDate, PaymentAmt, CheckNumber, Notes FROM tblPayment WHERE "
                   "PaymentID = 3"),
              QStringList{"12|2026-12-15 00:00:00|1200|4711|Thanks"});
    EXPECT_EQ(Text("mskPaymentAmount"), "$1,200.00");

    EXPECT_EQ(OpenInvoices(), QStringList{"13|Acme|12/14/2026|$30.00|$30.00"});
    // The box shows a number that its own list no longer offers. Stored payments of settled
    // invoices, such as 11, depend on that.
    EXPECT_EQ(Text("ssdcboPaymentInvoices"), "12");
    Click("First");
    EXPECT_EQ(Text("ssdcboPaymentInvoices"), "11");
}

TEST_F(Payments, EachShowsItsOwnMethodAndOnlyThatMethodsFields)
{
    Sql("INSERT INTO tblPayment (PaymentMethod) VALUES ('Wire')");
    const QString cardFields = "Card Type;Card Number;Card Name;Card Expiration;";
    Open();
    // Next reaches the payment with an empty method and Last the one by wire. Neither may keep
    // anything of the card payment on show.
    for (const char* move : {"Next", "Last"}) {
        EXPECT_EQ(Text("cboPaymentsCCType"), "VISA");
        EXPECT_EQ(ShownFields(), cardFields);
        // The focus is put in a card field that the move hides, so it has to pass to a control
        // that stays visible.
        Focus("txtPayments(1)");
        Click(move);
        EXPECT_EQ(Text("cboPaymentMethod") + Text("cboPaymentsCCType") + ShownFields(), "");
        EXPECT_EQ(Focused(), "cboPaymentMethod");
        Click("First");
    }

    Choose("cboPaymentsCCType", "MC");
    Fill("txtPayments(1)", "1234567890123456\tA Adams\t0131");
    Choose("cboPaymentMethod", "Check");
    EXPECT_EQ(ShownFields(), "Check Number;");
    Choose("cboPaymentMethod", "Cash");
    EXPECT_EQ(ShownFields(), "");
    Click("Save");
    // Changing the method only hides the card fields; what was typed in them is stored all the
    // same. Of the sixteen digits typed, fifteen are kept, and 0131 takes the year 2026. The
    // method "Wire" showed as empty but was not overwritten by the moves.
    EXPECT_EQ(
        Rows("SELECT PaymentMethod, CreditCardType, CreditCardNumber, CreditCardExpDate FROM tblPayment"),
        (QStringList{"Cash|MC|123456789012345|2026-01-31 00:00:00", "|Null|Null|Null",
                     "Wire|Null|Null|Null"}));
}

TEST_F(Payments, MovingAsksBeforeStoringAndLeavingTheTabDoesNot)
{
    const QString amounts = "SELECT PaymentAmt FROM tblPayment";
    Open();
    Fill("mskPaymentAmount", "1");
    // No drops the 1 and goes on to payment 2, so the first amount stays 100.
    user.Answers(kSaveQuestion, Answer::No);
    Click("Next");
    Fill("mskPaymentAmount", "2");
    user.Answers(kSaveQuestion, Answer::Yes);
    Click("New");
    Focus("ssdcboPaymentInvoices");
    Type("13");
    Fill("mskPaymentAmount", "3");
    // No answer is queued here, for a change of tab stores the edit without asking.
    GoTo(Tab::Reports);
    EXPECT_EQ(Rows(amounts), (QStringList{"100", "2", "3"}));
}

// Money that names no invoice, or one that another program deleted, would count in no balance or report.
TEST_F(Payments, AnAmountIsStoredOnlyWithAnInvoiceThatTheFileHolds)
{
    Connection other(gDatabasePath);
    // Lets this connection store a payment for an invoice that does not exist.
    other.Run("PRAGMA foreign_keys = OFF");
    other.Run("INSERT INTO tblPayment (InvoiceID, PaymentAmt) VALUES (99, 20)");
    const QString kNoInvoice =
        "The record could not be saved.\rA payment with an amount must name its invoice.";
    const QString kGone = "The record could not be saved.\rThere is no invoice 99. A payment with an amount "
                          "must name its invoice.";
    const QString payments = "SELECT PaymentID, InvoiceID, PaymentAmt FROM tblPayment WHERE PaymentID > 2";
    // Queued before Open, because the program reports such payments while it starts.
    user.Reads("These payments name an invoice that the file does not hold, so no balance counts them:\r"
               "Payments 3 (invoice 99): choose the invoice again on Payments, or delete the payment.");
    Open();
    EXPECT_EQ(TakeLog().count("no balance counts them"), 1);
    Click("New");
    EXPECT_EQ(Rows(payments), (QStringList{"3|99|20", "4|Null|0"}));
    Fill("mskPaymentAmount", "50");
    user.Reads(kNoInvoice);
    Menu("mnuRecordUpdate(2)");
    // Leaving the tab tries to store again and is refused again. The 50 must still be in the box
    // on return.
    user.Reads(kNoInvoice);
    GoTo(Tab::Reports);
    GoTo(Tab::Payments);
    EXPECT_EQ(Text("mskPaymentAmount"), "$50.00");
    EXPECT_EQ(Text("ssdcboPaymentInvoices"), "");

    // Clearing the invoice of a stored payment is refused alike; a blank payment may stay without one.
    Fill("mskPaymentAmount", "0");
    // With the amount back at 0 the record is stored without an invoice, so First can leave it
    // without a question.
    Menu("mnuRecordUpdate(2)");
    Click("First");
    Fill("ssdcboPaymentInvoices", "");
    user.Reads(kNoInvoice);
    Menu("mnuRecordUpdate(2)");
    EXPECT_EQ(Text("mskPaymentAmount"), "$100.00");

    // A number typed, or one that another program left, must be an invoice that is there.
    user.Answers(kSaveQuestion, Answer::No);
    Click("Next");
    Fill("ssdcboPaymentInvoices", "99");
    user.Reads(kGone);
    Menu("mnuRecordUpdate(2)");
    user.Answers(kSaveQuestion, Answer::No);
    Click("Next");
    // Only another field is edited here, yet the save is refused, because the invoice is checked
    // even when it was not touched.
    Fill("txtPayments(4)", "Thanks");
    user.Reads(kGone);
    Menu("mnuRecordUpdate(2)");
    Fill("ssdcboPaymentInvoices", "13");
    Menu("mnuRecordUpdate(2)");
    // Payment 3 now names invoice 13 and keeps its 20; none of the refused edits reached the file.
    EXPECT_EQ(Rows(payments), (QStringList{"3|13|20", "4|Null|0"}));
    EXPECT_EQ(Rows("SELECT InvoiceID FROM tblPayment WHERE PaymentID = 1"), QStringList{"11"});
}

TEST_F(Payments, NoEditIsStoredWithoutThePassword)
{
    const QString amounts = "SELECT PaymentAmt FROM tblPayment";
    Protect(*this, {"EditBilling"});
    Open();
    Fill("mskPaymentAmount", "1");
    // Nothing is stored after No, so no password is asked for.
    user.Answers(kSaveQuestion, Answer::No);
    Click("Next");
    Fill("mskPaymentAmount", "2");
    user.Answers(kSaveQuestion, Answer::Yes);
    // Yes leads to the password, and without it the 2 is dropped while the move still takes place.
    RefusesPassword(user);
    Click("Previous");
    Choose("cboPaymentMethod", "Cash");
    Fill("mskPaymentAmount", "3");
    RefusesPassword(user);
    GoTo(Tab::Reports);
    EXPECT_EQ(Rows(amounts), (QStringList{"100", "34.5"}));

    GoTo(Tab::Payments);
    // A refused password discards the edit, unlike a refused value, which stays in its box. The
    // method is back at what the file holds.
    EXPECT_EQ(Text("cboPaymentMethod"), "Credit Card");
    Fill("mskPaymentAmount", "4");
    GivesPassword(user);
    GoTo(Tab::Reports);
    EXPECT_EQ(Rows(amounts), (QStringList{"4", "34.5"}));
}

TEST_F(Payments, FindSearchesTheFieldBehindTheActiveControl)
{
    Open();
    const std::pair<const char*, QString> fields[] = {{"mskPaymentDate(0)", "PaymentDate"},
                                                      {"ssdcboPaymentInvoices", "InvoiceID"},
                                                      {"cboPaymentsCCType", "CreditCardType"},
                                                      {"txtPayments(4)", "PaymentMethod"}};
    for (const auto& [control, field] : fields) {
        Focus(control);
        // The steps are handed over before the menu opens frmFind, and they run while it is open.
        user.WorksIn("frmFind", [field] {
            EXPECT_EQ(Get("frmFind").windowTitle(), "Find in field: '" + field + "'");
            Click("cmdFind(2)");
        });
        Menu("mnuRecordFind");
    }
}

TEST_F(Payments, WhatCannotBeStoredChangesNothingAndStaysInItsBox)
{
    Open();
    // What was typed stays, as the box shows it.
    const std::tuple<const char*, const char*, const char*> refusals[] = {
        {"lots", "Payment Amt must be a number.", "lots"},
        {"99999999999999999", "The amount is too large.", "99999999999999999"},
        {"922337203685477.58", "The amount is too large.", "$922,337,203,685,477.58"},
        {"1e20", "The amount is too large.", "1e20"}};
    for (const auto& [typed, reason, shown] : refusals) {
        const QString refusal = "The record could not be saved.\r" + QString(reason);
        Fill("mskPaymentAmount", typed);
        user.Reads(refusal);
        Click("Save");
        // The tab change attempts the save once more, so the same message has to be expected
        // twice.
        user.Reads(refusal);
        GoTo(Tab::Reports);
        GoTo(Tab::Payments);
        EXPECT_EQ(Text("mskPaymentAmount"), shown);
        EXPECT_EQ(Rows("SELECT PaymentAmt FROM tblPayment WHERE PaymentID = 1"), QStringList{"100"});
    }
}

// An amount paid is what was typed rounded once to cents; by way of four decimals these would show 0.01,
// 352.46 and -0.01.
TEST_F(Payments, TheAmountBoxShowsWhatIsStoredByTheOneRounding)
{
    Open();
    // Rounded by way of four decimals, 352.45499 would become 352.4550 and then 352.46; rounded
    // once it is 352.45. A negative amount that rounds to nothing shows no minus sign.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"0.004951", "$0.00", "0"}, {"352.45499", "$352.45", "352.45"}, {"-0.0049999", "$0.00", "0"}};
    for (const auto& [typed, shown, stored] : cases) {
        SCOPED_TRACE(typed);
        // The tab leaves the box, so the rounded amount is seen before it is saved and compared
        // again afterwards.
        Fill("mskPaymentAmount", QString(typed) + u'\t');
        EXPECT_EQ(Text("mskPaymentAmount"), shown);
        Click("Save");
        EXPECT_EQ(Rows("SELECT PaymentAmt FROM tblPayment WHERE PaymentID = 1"), QStringList{stored});
        EXPECT_EQ(Text("mskPaymentAmount"), shown);
    }
}

TEST_F(Payments, TheyLeaveThePageWithTheirInvoiceAndTheLastOneEmptiesIt)
{
    Open();
    GoTo(Tab::Reports);
    // The invoice goes while another tab is on show. Its payment goes with it, so on return
    // payment 2 is the only one.
    Sql("DELETE FROM tblInvoice WHERE InvoiceID = 11");
    GoTo(Tab::Payments);
    EXPECT_EQ(Text("txtPayment"), "2");
    EXPECT_FALSE(IsEnabled("Next"));

    Choose("cboPaymentMethod", "Check");
    user.Answers(kDeleteQuestion, Answer::No);
    Click("Delete");
    EXPECT_EQ(user.lastPreselected, Answer::No);
    // Declining the deletion keeps the record and its unsaved edit.
    EXPECT_EQ(Text("cboPaymentMethod"), "Check");
    user.Answers(kDeleteQuestion, Answer::Yes);
    Click("Delete");
    EXPECT_EQ(Rows("tblPayment"), QStringList{});
    for (const char* box : {"txtPayment", "ssdcboPaymentInvoices", "mskPaymentAmount", "cboPaymentMethod"})
        EXPECT_EQ(Text(box), "") << box;
    // With no payment left the date shows only its empty mask.
    EXPECT_EQ(Text("mskPaymentDate(0)"), "__/__/____");
    EXPECT_FALSE(IsEnabled("mskPaymentAmount"));

    // New must still work from the empty, disabled page.
    Click("New");
    EXPECT_EQ(Focused(), "mskPaymentDate(0)");
}

} // namespace
} // namespace tarn
