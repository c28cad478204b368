/*
 * Lays out one payment at a time and carries out the page's commands on mData. The constructor
 * binds the fields and sets the check that guards storing. Load names the query but puts off
 * reading it, Enter reads afresh, and Leave hands over to StoreUnasked. The date boxes and the
 * invoice list are not bound themselves but through a line edit, which is why ShowRecord and
 * FieldOf treat them apart.
 */
#include "billing/PaymentsPage.h"

#include "billing/OpenInvoiceBox.h"
#include "billing/PaymentInvoice.h"
#include "billing/PaymentMethodFields.h"
#include "core/Globals.h"
#include "platform/controls/MoneyBox.h"
#include "platform/controls/NotesBox.h"
#include "ui/shared/AmountsWarning.h"
#include "ui/shared/DateBox.h"
#include "ui/shared/Lists.h"
#include "ui/shared/Widgets.h"

namespace tarn {

PaymentsPage::PaymentsPage(Shell& shell)
    : RecordPage(shell, "dtaPayments"),
      framePayments(MakeFrame("framePayments", "Payments")),
      ssdcboPaymentInvoices(Make<OpenInvoiceBox>("ssdcboPaymentInvoices")),
      mDate(Make<BoundDateBox>("mskPaymentDate(0)", MakeHiddenBox("txtPaymentDate(0)", this)))
{
    (new QVBoxLayout(this))->addWidget(framePayments);
    auto* grid = new FieldGrid(framePayments);
    AddFirstRow(*grid);
    // Each Add takes the next row of the grid, so this call has to stand between the first row and
    // the notes.
    mMethodFields = new PaymentMethodFields(mData, *grid);

    auto* notes = Make<NotesBox>("txtPayments(4)", 255);
    grid->Add("Notes", notes)->setObjectName("lblPayments(10)");
    grid->StretchLastRow();
    mData.Bind(notes, "Notes");
    mMethodFields->StandInFor(notes);
    // Judges the pending values and not the stored row, so a change to either the invoice or the
    // amount is checked against the other as it is about to be stored.
    mData.Storing = [this](const Database& database) {
        RequirePaidInvoice(database, mData.Pending("InvoiceID"), mData.Pending("PaymentAmt"));
    };
}

void PaymentsPage::AddFirstRow(FieldGrid& grid)
{
    QLineEdit* txtPayment = MakeDisplayBox("txtPayment", Qt::AlignRight);
    SetBold(txtPayment);
    auto* mskPaymentAmount = Make<MoneyBox>("mskPaymentAmount");
    mskPaymentAmount->HoldCents();

    grid.Add("Payment ID", txtPayment, 3)->setObjectName("lblPayments(0)");
    grid.Add("Invoice ID", ssdcboPaymentInvoices, 3)->setObjectName("lblPayments(2)");
    grid.Add("Payment Date", mDate, 3)->setObjectName("lblPayments(1)");
    grid.Add("Payment Amt", mskPaymentAmount, 3)->setObjectName("lblPayments(3)");
    // The inner line edit is a widget of its own to assistive tools, so it needs the name too.
    ssdcboPaymentInvoices->lineEdit()->setAccessibleName(ssdcboPaymentInvoices->accessibleName());

    mData.Bind(txtPayment, "PaymentID");
    // Binding the edit box and not the list lets a record show its number while the list is still
    // unfilled.
    mData.Bind(ssdcboPaymentInvoices->lineEdit(), "InvoiceID");
    mData.Bind(mDate->Hidden(), "PaymentDate");
    mData.Bind(mskPaymentAmount, "PaymentAmt");
}

void PaymentsPage::Load()
{
    // Must precede SetRecordSource, or setting the query could read the payments at once.
    mData.SetDeferred(true); // until the tab is entered
    SetRecordSource(mData, "SELECT * FROM tblPayment");
}

bool PaymentsPage::ViewNeedsPassword() const
{
    // The global is read at each call, so a changed setting counts from the next call on.
    return gViewBilling;
}

bool PaymentsPage::EditNeedsPassword() const
{
    return gEditBilling;
}

// Payments are deleted along with their invoice.
void PaymentsPage::Enter()
{
    ReadAfresh();
    WarnOfUnreadableAmounts(FormName());
}

void PaymentsPage::Leave()
{
    StoreUnasked();
}

QWidget* PaymentsPage::FirstField()
{
    return mDate;
}

QString PaymentsPage::FieldOf(const QWidget* control)
{
    if (control == ssdcboPaymentInvoices)
        return mData.FieldOf(ssdcboPaymentInvoices->lineEdit());
    // For mDate this gives its hidden box, whose field is "PaymentDate". A control with no hidden
    // box gives null and is looked up itself.
    const QWidget* hidden = control == mDate ? mDate->Hidden() : mMethodFields->HiddenBoxOf(control);
    return mData.FieldOf(hidden ? hidden : control);
}

void PaymentsPage::NewRecord()
{
    // When no record was added, the focus stays where it is and no signal is sent.
    if (!mData.AddNew())
        return;
    mDate->setFocus();
    emit RecordsAddedOrDeleted();
}

void PaymentsPage::DeleteRecord()
{
    if (!ConfirmDelete("Are you sure you wish to delete this payment record?"))
        return;
    mData.Delete();
    if (mData.HasRow())
        emit RecordsAddedOrDeleted();
}

void PaymentsPage::ShowRecord()
{
    mDate->ShowStored();
    mMethodFields->ShowRecord();
    // Without a payment, whatever was typed would be lost.
    framePayments->setEnabled(mData.HasRow());
}

} // namespace tarn
