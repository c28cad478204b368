/*
 * Checks the calendar rules of alarms on plain values, with neither a window nor a database. The
 * first test walks through whole months and asks Schedule::Includes about each day; the second
 * asks Alarm::IsDue, which needs both the day and the minute to fit.
 */
#include "alarms/Alarm.h"
#include "support/Sandbox.h"

namespace tarn {
namespace {

using enum Recurrence;

TEST(AlarmRules, EachRecurrenceRingsOnItsDaysOnly)
{
    const Schedule firstMonday{.recurrence = Special, .special = SpecialDay::FirstMonday};
    const Schedule lastDay{.recurrence = Special, .special = SpecialDay::LastOfMonth};
    // Weekdays run from 1 for Monday to 7 for Sunday, and 0 fits no day. A month day that the
    // month lacks is skipped, not moved: the 31st never comes in November. The year 2100 is no
    // leap year, so its February ends on the 28th.
    const struct {
        Schedule schedule;
        QDate month;
        const char* days;
    } cases[] = {
        {{.recurrence = Weekly, .weekday = 7}, {2026, 12, 1}, "6 13 20 27"},
        {{.recurrence = Weekly, .weekday = 1}, {2026, 12, 1}, "7 14 21 28"},
        {{.recurrence = Weekly, .weekday = 0}, {2026, 12, 1}, ""},
        {{.recurrence = Monthly, .monthDay = 31}, {2026, 12, 1}, "31"},
        {{.recurrence = Monthly, .monthDay = 31}, {2026, 11, 1}, ""},
        {{.recurrence = Monthly, .monthDay = 29}, {2027, 2, 1}, ""},
        {lastDay, {2027, 2, 1}, "28"},
        {lastDay, {2028, 2, 1}, "29"},
        {lastDay, {2100, 2, 1}, "28"},
        {lastDay, {2026, 12, 1}, "31"},
        {firstMonday, {2026, 6, 1}, "1"},  // begins on a Monday
        {firstMonday, {2026, 12, 1}, "7"}, // on a Tuesday
        {firstMonday, {2026, 11, 1}, "2"}, // on a Sunday
        {{.recurrence = Special, .special = SpecialDay::None}, {2026, 12, 1}, ""},
    };
    for (const auto& [schedule, month, expected] : cases) {
        QStringList days;
        // Each case must name the first of its month, since the walk begins there and stops when
        // the month changes.
        for (QDate day = month; day.month() == month.month(); day = day.addDays(1)) {
            if (schedule.Includes(day))
                days += QString::number(day.day());
        }
        EXPECT_EQ(days.join(u' '), expected) << month.toString().toStdString();
    }
}

TEST(AlarmRules, AnAlarmIsDueThroughoutItsMinuteOnItsDay)
{
    Alarm alarm;
    alarm.schedule = {.recurrence = Weekly, .weekday = 3};
    // The day is a Wednesday and fits, so only the missing time keeps the alarm from being due.
    // Without a time it must not pass for midnight.
    EXPECT_FALSE(alarm.IsDue(At("2026-12-16 00:00:00")));

    // The seconds do not count: 9:05:30 is due from 9:05:00 to 9:05:59.
    alarm.time = QTime(9, 5, 30);
    EXPECT_TRUE(alarm.IsDue(At("2026-12-16 09:05:00")));
    EXPECT_TRUE(alarm.IsDue(At("2026-12-16 09:05:59")));
    // The minute before, the minute after, the same clock face in the evening, and the right
    // minute on a Thursday.
    for (const char* other :
         {"2026-12-16 09:04:59", "2026-12-16 09:06:00", "2026-12-16 21:05:00", "2026-12-17 09:05:00"})
        EXPECT_FALSE(alarm.IsDue(At(other))) << other;
}

} // namespace
} // namespace tarn
