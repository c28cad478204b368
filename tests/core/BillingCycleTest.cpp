/*
 * Checks which days the current and the previous billing period cover for a given cycle, start
 * setting and day, and how a period is written. The tests set gBillingCycle, gCycleStart and the
 * clock, ask for a criterion and hand its text to GetPeriodCaption. The caption is thus made from
 * the criterion, so the two formats have to fit together.
 */
#include "core/BillingCycle.h"

#include "support/Sandbox.h"

namespace tarn {
namespace {

using BillingCycles = Sandbox;
using enum BillingCycle;

TEST_F(BillingCycles, FollowTheSettingsAndTheCalendar)
{
    // With start 2 a week runs from Wednesday to Tuesday: Monday 12/14/26 still falls in
    // 12/9-12/15, and Wednesday 12/16 opens the next one.
    const std::tuple<BillingCycle, int, const char*, const char*, const char*> cases[] = {
        {Weekly, 0, "2026-12-16", "12/7/26-12/13/26", "12/14/26-12/20/26"},
        {Weekly, 2, "2026-12-14", "12/2/26-12/8/26", "12/9/26-12/15/26"},
        {Weekly, 2, "2026-12-16", "12/9/26-12/15/26", "12/16/26-12/22/26"},
        {Weekly, 6, "2026-12-19", "12/6/26-12/12/26", "12/13/26-12/19/26"},
        {Fortnight, 0, "2027-01-01", "12/14/26-12/27/26", "12/28/26-1/10/27"},
        {TwiceMonthly, 0, "2027-01-15", "12/16/26-12/31/26", "1/1/27-1/15/27"},
        {TwiceMonthly, 1, "2028-02-16", "2/1/28-2/15/28", "2/16/28-2/29/28"},
        {Monthly, 1, "2027-01-15", "11/16/26-12/15/26", "12/16/26-1/15/27"},
        {Monthly, 2, "2027-01-16", "12/16/26-1/15/27", "1/16/27-2/15/27"},
        {Monthly, 0, "2027-03-31", "2/1/27-2/28/27", "3/1/27-3/31/27"},
        {Monthly, 3, "2027-01-01", "12/1/26-12/31/26", "1/1/27-1/31/27"},
    };
    for (const auto& [cycle, start, today, previous, current] : cases) {
        gBillingCycle = cycle;
        gCycleStart = start;
        clock.Set(At(today));
        EXPECT_EQ(GetPeriodCaption(GetPreviousCycleCriteria()), previous) << today;
        EXPECT_EQ(GetPeriodCaption(GetCurrentCycleCriteria()), current) << today;
    }
}

TEST_F(BillingCycles, CriteriaAreTheSameInEveryRegion)
{
    UseRegion("fi_FI");
    // The end needs its time, or entries made during the last day would fall outside.
    EXPECT_EQ(GetCurrentCycleCriteria(), "BETWEEN #12/14/26# AND #12/20/26 11:59:59 PM#");
}

TEST_F(BillingCycles, OnlyTheCriterionNamesACenturyThatWouldBeMisread)
{
    clock.Set(At("2030-01-02"));
    // In two digits 30 would be misread, so only that year is written in full; 29 stays short.
    EXPECT_EQ(GetCurrentCycleCriteria(), "BETWEEN #12/31/29# AND #1/6/2030 11:59:59 PM#");
    EXPECT_EQ(GetPeriodCaption(GetCurrentCycleCriteria()), "12/31/29-1/6/30");
}

TEST_F(BillingCycles, ATextThatIsNoCriterionIsLogged)
{
    EXPECT_EQ(GetPeriodCaption("last week"), "");
    EXPECT_TRUE(TakeLog().contains("\"libTarnwick\""));
}

} // namespace
} // namespace tarn
