// The date options that the Recorded Times and Reports tabs have in common.
#pragma once

#include "platform/db/DateTime.h"

#include <QStringList>

namespace tarn {

// In the order of the option buttons.
enum class DateRange { All, Today, Yesterday, CurrentCycle, PreviousCycle, Between };

QStringList DateRangeCaptions();

// Both are included. The end may lie before the start.
struct DateLimits {
    DateTime start; // midnight, unless a time of day was typed
    DateTime end;   // the last second of its day

    // To stand behind a date column: BETWEEN #12/1/26# AND #12/3/26 11:59:59 PM#
    QString Criteria() const;
};

// The two input boxes of "Between...". Nothing as soon as an answer is no date; throws when the end date
// comes with a time of day.
std::optional<DateLimits> AskForDateLimits();

} // namespace tarn
