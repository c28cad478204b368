/*
 * Checks how the minutes between two times become hours, as text in the region's format and as an
 * amount, under the unit in gRounding.
 */
#include "core/Hours.h"

#include "support/Sandbox.h"

namespace tarn {
namespace {

using Hours = Sandbox;

TEST_F(Hours, RoundToTheNearestUnitWithTiesToEven)
{
    using enum Rounding;
    // Ties go to the even number of units: 45 minutes are 1.5 half hours and become 2, 75 are 2.5
    // and become 2 as well, so both give 1.00.
    const std::tuple<Rounding, int, const char*> cases[] = {
        {Minute, 1, "0.02"},       {Minute, 50, "0.83"},
        {Minute, -7, "-0.12"},     {QuarterHour, 7, "0.00"},
        {QuarterHour, 8, "0.25"},  {QuarterHour, 22, "0.25"},
        {QuarterHour, 23, "0.50"}, {QuarterHour, 38, "0.75"},
        {QuarterHour, -7, "0.00"}, {HalfHour, 15, "0.00"},
        {HalfHour, 45, "1.00"},    {HalfHour, 75, "1.00"},
        {Hour, 30, "0.00"},        {Hour, 90, "2.00"},
        {Hour, 150, "2.00"},       {QuarterHour, 600015, "10000.25"},
    };
    const DateTime start = At("2026-12-16 23:30");
    for (const auto& [rounding, minutes, hours] : cases) {
        gRounding = rounding;
        EXPECT_EQ(GetRoundedHours(start, start.AddMinutes(minutes)), hours) << minutes;
        EXPECT_EQ(RoundedHours(start, start.AddMinutes(minutes)), Amount(hours)) << minutes;
    }
}

TEST_F(Hours, CountMinuteBoundariesAndUseTheRegionsMark)
{
    UseRegion("de_DE");
    // One second that crosses a minute boundary counts as a minute, 59 seconds within one count as
    // none.
    EXPECT_EQ(GetRoundedHours(At("2026-12-16 10:00:59"), At("2026-12-16 10:01:00")), "0,02");
    EXPECT_EQ(GetRoundedHours(At("2026-12-16 10:00:00"), At("2026-12-16 10:00:59")), "0,00");
    gRounding = Rounding::Hour;
    // UnroundedHours pays no heed to the unit: under Hour, 50 minutes stay 0.83.
    EXPECT_EQ(UnroundedHours(At("2026-12-16 10:00"), At("2026-12-16 10:50")), Amount("0.83"));
}

} // namespace
} // namespace tarn
