/*
 * Completes, checks and parses a typed 12-hour time. Complete tidies the raw text first, so that
 * Check and Time then see a full entry where one can be made.
 */
#include "ui/shared/TimeBox.h"

#include "core/Settings.h"
#include "platform/controls/Focus.h"
#include "platform/controls/Prompts.h"
#include "platform/desktop/Region.h"

#include <QKeyEvent>

namespace tarn {
namespace {

// The index of the first minute digit in raw text such as "_9:00".
constexpr int kMinutes = 3;

} // namespace

TimeBox::TimeBox(QWidget* parent) : MaskedBox(TimeMask(), parent) {}

std::optional<QTime> TimeBox::Time(Daytime daytime) const
{
    return ParseTime(QString(DisplayedText() + (daytime == Daytime::AM ? " AM" : " PM")));
}

bool TimeBox::Complete()
{
    if (IsBlank())
        return false;
    QString raw = CompleteDigitPairs(RawText());
    // "14:__" has become "14:00" here; hour 14 turns into "_2", the box shows 2:00 and the result
    // is true. Hour 12 stays as it is.
    const int hour = raw.first(2).toInt();
    const bool afternoon = hour >= 13 && hour <= 23;
    if (afternoon)
        raw.replace(0, 2, QString::number(hour - 12).rightJustified(2, u'_'));
    SetRawText(raw);
    return afternoon;
}

bool TimeBox::Check(Daytime daytime)
{
    if (Time(daytime))
        return true;
    Tell(Sign::Critical, "Invalid time entry");
    KeepFocus(this);
    return false;
}

// A typed separator is not passed on; it moves the caret to the minutes, but never back from
// within them.
void TimeBox::keyPressEvent(QKeyEvent* event)
{
    if (event->text() != ":" && event->text() != gTimeSep)
        MaskedBox::keyPressEvent(event);
    else if (Caret() < kMinutes)
        setCursorPosition(kMinutes);
}

QString CompleteDigitPairs(QString rawText)
{
    if (rawText[1] == u'_')
        std::swap(rawText[0], rawText[1]);
    // Only a wholly empty pair is filled: "9_:3_" becomes "_9:3_" and keeps its gap.
    if (rawText.endsWith("__"))
        rawText.replace(kMinutes, 2, "00");
    return rawText;
}

} // namespace tarn
