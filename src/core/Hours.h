// The hours between a start and an end. They are never stored, always worked out from the two.
#pragma once

#include "platform/db/Currency.h"
#include "platform/db/DateTime.h"

namespace tarn {

// The minutes over 60, to two decimals. Negative when the end lies before the start.
Currency UnroundedHours(DateTime start, DateTime end);
// To the nearest unit of the rounding setting; a tie goes to the even number of units.
Currency RoundedHours(DateTime start, DateTime end);
// The same as text, such as "0.25".
QString GetRoundedHours(DateTime start, DateTime end);

} // namespace tarn
