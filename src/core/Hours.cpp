/*
 * Works out hours by counting whole parts of an hour, so that hundredths, quarters, halves and
 * full hours all go through one calculation. gRounding is read at each call, so a changed option
 * applies to the next result.
 */
#include "core/Hours.h"

#include "core/Globals.h"
#include "platform/desktop/Region.h"

namespace tarn {
namespace {

// With 4 parts per hour, 50 minutes give 200 / 60, so 3 parts or 0.75. With 1 part, 30 minutes tie
// and go to 0, while 90 minutes go to 2.
Currency HoursToNearest(int partsPerHour, DateTime start, DateTime end)
{
    const qint64 parts = DivideHalfEven(MinutesBetween(start, end) * partsPerHour, 60);
    // The division is whole, so partsPerHour must divide Currency::kScale without a remainder.
    return Currency::FromUnits(parts * (Currency::kScale / partsPerHour));
}

} // namespace

Currency UnroundedHours(DateTime start, DateTime end)
{
    return HoursToNearest(100, start, end);
}

Currency RoundedHours(DateTime start, DateTime end)
{
    switch (gRounding) {
    case Rounding::QuarterHour:
        return HoursToNearest(4, start, end);
    case Rounding::HalfHour:
        return HoursToNearest(2, start, end);
    case Rounding::Hour:
        return HoursToNearest(1, start, end);
    case Rounding::Minute:
        break;
    }
    return UnroundedHours(start, end);
}

QString GetRoundedHours(DateTime start, DateTime end)
{
    return FormatFixed(RoundedHours(start, end));
}

} // namespace tarn
