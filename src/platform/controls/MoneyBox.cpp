#include "platform/controls/MoneyBox.h"

#include "platform/desktop/Region.h"

namespace tarn {

MoneyBox::MoneyBox(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { mPlain = text; });
}

QString MoneyBox::PlainText() const
{
    const auto cents = mCents ? ParseCents(mPlain) : std::nullopt;
    return cents && *cents != ParseNumber(mPlain) ? FormatNumber(*cents) : mPlain;
}

void MoneyBox::SetPlainText(const QString& text)
{
    mPlain = text;
    mPlain = PlainText();
    Show();
}

void MoneyBox::SetAmount(Currency amount)
{
    SetPlainText(FormatNumber(amount));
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
    if (window()->focusWidget() != this) {
        mEditing = false;
        mPlain = PlainText();
        Show();
    }
}

void MoneyBox::Show()
{
    const auto amount = ParseNumber(mPlain);
    if (!amount)
        setText(mPlain);
    else if (!mEditing)
        setText(FormatMoney(*amount));
    else
        setText(*amount == amount->ToCents() ? FormatFixed(*amount) : FormatNumber(*amount));
}

} // namespace tarn
