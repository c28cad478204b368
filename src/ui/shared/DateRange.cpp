/*
 * Supplies the captions of the date options and turns two typed answers into limits for an SQL
 * condition. The second question is asked only when the first answer was a date.
 */
#include "ui/shared/DateRange.h"

#include "platform/controls/Prompts.h"
#include "platform/db/Error.h"
#include "platform/db/Literals.h"
#include "platform/desktop/Clock.h"
#include "platform/desktop/Region.h"

namespace tarn {

QStringList DateRangeCaptions()
{
    // The order must match the DateRange values, which follow the option buttons.
    return {"All", "Today", "Yesterday", "Current Cycle", "Previous Cycle", "Between..."};
}

QString DateLimits::Criteria() const
{
    return "BETWEEN " + DateLiteral(start) + " AND " + DateLiteral(end);
}

namespace {

std::optional<DateTime> AskForDate(const QString& prompt, const QString& title, const QString& answer = {})
{
    return ParseDateAnswer(InputBox(prompt, title, answer));
}

} // namespace

std::optional<DateLimits> AskForDateLimits()
{
    const auto start = AskForDate("Enter start date.", "Start Date");
    if (!start)
        return {};
    const auto end = AskForDate("Enter end date.", "End Date", FormatDate(Today()));
    if (!end)
        return {};
    // The end is stretched to the last second of its day, so 12/3/26 covers times up to 23:59:59.
    // A typed time of day would be lost in that, hence the refusal.
    if (end->Time() != QTime(0, 0))
        throw Error(Error::TypeMismatch, "The end date cannot have a time of day.");
    return DateLimits{*start, {end->Date(), QTime(23, 59, 59)}};
}

} // namespace tarn
