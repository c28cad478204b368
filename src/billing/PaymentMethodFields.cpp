/*
 * Shows a payment's method in a list and the fields that go with it on the pages of a stack. The
 * values of both lists and of the date box lie in hidden line edits bound to the data control. A
 * change of the hidden text selects the matching entry, and a click on the list writes its text
 * back. A click on the method list also turns the stack to the right page.
 */
#include "billing/PaymentMethodFields.h"

#include "platform/controls/DataControl.h"
#include "platform/controls/Focus.h"
#include "platform/controls/KeyedList.h"
#include "ui/shared/DateBox.h"
#include "ui/shared/EditCommands.h"
#include "ui/shared/Widgets.h"

namespace tarn {
namespace {

// In the order of the stack.
enum Fields { None, Check, Card };

// The page widget has no parent yet; the caller gets it back through parentWidget() and hands it
// to the stack, which then owns it.
FieldGrid* MakeFlushGrid()
{
    auto* grid = new FieldGrid(new QWidget);
    grid->setContentsMargins({});
    return grid;
}

} // namespace

// BindBox already uses mData while the members are being initialised, so mData must stay declared
// before the boxes and lists.
PaymentMethodFields::PaymentMethodFields(DataControl& data, FieldGrid& grid)
    : Form("frmMain"),
      mData(data),
      mMethod(BindBox(MakeHiddenBox("txtPayments(5)", this), "PaymentMethod")),
      mCardType(BindBox(MakeHiddenBox("txtPayments(6)", this), "CreditCardType")),
      cboPaymentMethod(Make<ComboBox>("cboPaymentMethod")),
      cboPaymentsCCType(Make<ComboBox>("cboPaymentsCCType")),
      mExpiry(Make<BoundDateBox>("mskPaymentDate(1)",
                                 BindBox(MakeHiddenBox("txtPaymentDate(1)", this), "CreditCardExpDate")))
{
    // The pages are added in the order of Fields, whose values serve as stack indexes: 0 is this
    // empty page, 1 the check fields and 2 the card fields.
    addWidget(new QWidget);
    addWidget(MakeCheckFields());
    addWidget(MakeCardFields());
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // Runs after the pages are in the stack, since findChildren finds only what already lies below
    // this widget.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        StandInFor(box);

    grid.Add("Payment Method", cboPaymentMethod, 3)->setObjectName("lblPayments(4)");
    grid.AddLabelled(this);

    TieList(cboPaymentMethod, {"Check", "Cash", "Credit Card", "Other"}, mMethod);
    TieList(cboPaymentsCCType, {"Amex", "MC", "VISA", "Other"}, mCardType);
    // Connected after TieList, so that on a click the hidden box has the new method before the
    // page changes.
    connect(cboPaymentMethod, &ComboBox::Click, this, Handler(&PaymentMethodFields::cboPaymentMethod_Click));
}

void PaymentMethodFields::ShowRecord()
{
    mExpiry->ShowStored();
}

const QWidget* PaymentMethodFields::HiddenBoxOf(const QWidget* control) const
{
    if (control == cboPaymentMethod)
        return mMethod;
    if (control == cboPaymentsCCType)
        return mCardType;
    return control == mExpiry ? mExpiry->Hidden() : nullptr;
}

void PaymentMethodFields::StandInFor(QWidget* box)
{
    OnGotFocus(box, [this] { gActiveControl = cboPaymentMethod; });
}

QWidget* PaymentMethodFields::MakeCheckFields()
{
    FieldGrid* grid = MakeFlushGrid();
    grid->Add("Check Number", BindBox(MakeTextBox("txtPayments(0)", 50), "CheckNumber"), 4)
        ->setObjectName("lblPayments(5)");
    return grid->parentWidget();
}

QWidget* PaymentMethodFields::MakeCardFields()
{
    FieldGrid* grid = MakeFlushGrid();
    grid->Add("Card Type", cboPaymentsCCType, 2)->setObjectName("lblPayments(6)");
    grid->Add("Card Number", BindBox(MakeTextBox("txtPayments(1)", 15), "CreditCardNumber"), 3)
        ->setObjectName("lblPayments(7)");
    grid->Add("Card Name", BindBox(MakeTextBox("txtPayments(2)", 50), "CreditCardName"), 5)
        ->setObjectName("lblPayments(8)");
    grid->Add("Card Expiration", mExpiry, 2)->setObjectName("lblPayments(9)");
    return grid->parentWidget();
}

QLineEdit* PaymentMethodFields::BindBox(QLineEdit* box, const QString& field)
{
    mData.Bind(box, field);
    return box;
}

// A stored text that is no entry selects none, and stays as it is until the user chooses one.
void PaymentMethodFields::TieList(ComboBox* list, const QStringList& entries, QLineEdit* hidden)
{
    list->AddItems(entries);
    connect(hidden, &QLineEdit::textChanged, list,
            [list](const QString& text) { list->SetListIndex(list->IndexOfText(text)); });
    connect(list, &ComboBox::Click, hidden, [list, hidden] {
        // Without this test, a list with nothing selected could overwrite a stored text that
        // matches no entry.
        if (list->ListIndex() >= 0)
            hidden->setText(list->Text());
    });
}

void PaymentMethodFields::cboPaymentMethod_Click()
{
    // Hiding a page that holds the focus would make Qt pass it to some other widget, so the method
    // list takes it first.
    if (isAncestorOf(window()->focusWidget()))
        cboPaymentMethod->setFocus();
    const QString method = cboPaymentMethod->Text();
    // "Cash", "Other" and an empty text all lead to the empty page. Turning the page clears
    // nothing: the check or card fields keep their text.
    setCurrentIndex(method == "Check" ? Check : method == "Credit Card" ? Card : None);
}

} // namespace tarn
