/*
 * Keeps the amount as text in mPlain and derives the display from it. Typing writes mPlain
 * directly, the setters write it and call Show(), and a change of focus only alters the format
 * that Show() picks. Since setText does not raise textEdited, the formatted display never flows
 * back into mPlain.
 */
#include "platform/controls/MoneyBox.h"

#include "platform/desktop/Region.h"

namespace tarn {

MoneyBox::MoneyBox(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { mPlain = text; });
}

std::optional<Currency> MoneyBox::Amount() const
{
    return mCents ? ParseCents(mPlain) : ParseAmount(mPlain);
}

QString MoneyBox::PlainText() const
{
    const auto amount = Amount();
    return amount ? FormatNumber(*amount) : AmountAsNumber(mPlain);
}

void MoneyBox::SetPlainText(const QString& text)
{
    const auto amount = ParseNumber(text);
    mPlain = amount ? FormatAmount(*amount) : text;
    Show();
}

void MoneyBox::SetAmount(Currency amount)
{
    mPlain = FormatAmount(amount);
    Show();
}

void MoneyBox::focusInEvent(QFocusEvent* event)
{
    if (!isReadOnly() && !std::exchange(mEditing, true))
        Show();
    QLineEdit::focusInEvent(event);
}

void MoneyBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // When the whole window loses the focus, this box is still its focusWidget(), so the editing
    // format stays.
    if (window()->focusWidget() != this) {
        mEditing = false;
        Show();
    }
}

// What is stored, by the one rounding that stores it.
void MoneyBox::Show()
{
    const auto amount = Amount();
    if (!amount)
        setText(mPlain);
    else if (!mEditing)
        setText(FormatMoney(*amount));
    else
        setText(*amount == amount->ToCents() ? FormatFixedAmount(*amount) : FormatAmount(*amount));
}

} // namespace tarn
