/*
 * Reads and writes a date through a fixed mask and checks it when the box is left. BoundDateBox
 * keeps a hidden line edit in step: a change of the hidden text is shown through ShowStored, and
 * losing the focus runs Store, which writes back only after Complete has agreed. The shown text is
 * padded to fit the mask, while the hidden one is not written in that padded form.
 */
#include "ui/shared/DateBox.h"

#include "core/ErrorLog.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "platform/controls/Focus.h"
#include "platform/controls/Prompts.h"
#include "platform/desktop/Clock.h"
#include "platform/desktop/Region.h"

#include <QKeyEvent>

namespace tarn {
namespace {

// Offsets in the masked text, after two characters and a separator each: in "12/03/26" the second
// part starts at 3 and the year at 6.
constexpr int kSecondPart = 3;
constexpr int kYear = 6;

std::optional<QDate> ReadDate(const QString& text)
{
    const auto moment = ParseDateTime(text);
    return moment ? std::optional(moment->Date()) : std::nullopt;
}

} // namespace

DateBox::DateBox(QWidget* parent) : MaskedBox(DateMask(), parent) {}

std::optional<QDate> DateBox::Date() const
{
    return ReadDate(DisplayedText());
}

void DateBox::SetDate(QDate date)
{
    SetRawText(FormatPaddedDate(date));
}

bool DateBox::Complete()
{
    if (IsBlank() || Date())
        return true;

    const QString text = DisplayedText();
    if (text.sliced(kYear).trimmed().isEmpty()) {
        // "12/03/" with a blank year is tried again with the current year behind it.
        if (const auto date = ReadDate(text.first(kYear) + QString::number(Today().year()))) {
            SetDate(*date);
            return true;
        }
    }
    Tell(Sign::Critical, "Invalid date entry.");
    KeepFocus(this);
    return false;
}

void DateBox::keyPressEvent(QKeyEvent* event)
{
    // A typed separator moves the caret to the next part instead of being entered: from 1 to 3,
    // from 4 to 6. At 3 it stays, and within the year the key does nothing.
    if (event->text() != "/" && event->text() != gDateSep)
        MaskedBox::keyPressEvent(event);
    else if (Caret() < kYear)
        setCursorPosition(Caret() <= kSecondPart ? kSecondPart : kYear);
}

BoundDateBox::BoundDateBox(QLineEdit* hidden, QWidget* parent) : DateBox(parent), mHidden(hidden)
{
    connect(hidden, &QLineEdit::textChanged, this, &BoundDateBox::ShowStored);
    OnLostFocus(this, [this] { Trap("frmMain", [this] { Store(); }); });
}

void BoundDateBox::ShowStored()
{
    const auto date = Stored();
    SetStoredText(date ? FormatPaddedDate(*date) : QString());
}

std::optional<QDate> BoundDateBox::Stored() const
{
    return ReadDate(mHidden->text());
}

void BoundDateBox::Store()
{
    if (!Complete())
        return;
    // Compares dates, not texts, so leaving the box unchanged does not touch the hidden one. A
    // blank box clears it.
    if (const auto date = Date(); date != Stored())
        mHidden->setText(date ? FormatDate(*date) : QString());
}

} // namespace tarn
