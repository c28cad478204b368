/*
 * Turns rows of the alarm table into Alarm values and decides whether one is due. Alarm::Of starts
 * from the defaults and overwrites only what the row holds in usable form; IsDue then combines the
 * time with Schedule::Includes.
 */
#include "alarms/Alarm.h"

#include "core/libTarnwick.h"
#include "platform/desktop/Desktop.h"

#include <array>

namespace tarn {
namespace {

// A detail that another program stored beyond what any alarm has reads as in a new alarm too, so that the
// page shows and saves a schedule that rings.
template <class Number>
void ReadWithin(const Value& field, Number& number, int lowest, int highest)
{
    if (field.IsNull())
        return;
    // The range is tested on the 64-bit value before the cast, so a huge number cannot wrap into a
    // valid one.
    if (const qint64 stored = field.ToInt(); stored >= lowest && stored <= highest)
        number = static_cast<Number>(stored);
}

} // namespace

bool Schedule::Includes(QDate day) const
{
    switch (recurrence) {
    case Recurrence::JustToday:
    case Recurrence::EveryDay:
        return true;
    case Recurrence::Weekly:
        return day.dayOfWeek() == weekday;
    case Recurrence::Monthly:
        // A monthDay of 31 passes over the shorter months.
        return day.day() == monthDay;
    case Recurrence::Special:
        return (special == SpecialDay::FirstMonday && day.day() == GetFirstMonday(day)) ||
               (special == SpecialDay::LastOfMonth && day.day() == day.daysInMonth());
    }
    return false;
}

Alarm Alarm::Of(const Recordset& row)
{
    Alarm alarm;
    alarm.id = row["AlarmID"].ToInt();
    alarm.description = row["AlarmDescription"].ToText();
    // An alarm without a stored time keeps none, and IsDue is then false.
    if (const Value time = row["AlarmTime"]; !time.IsNull())
        alarm.time = time.ToDateTime().Time();
    constexpr int kLastDay = 31;
    ReadWithin(row["AlarmRecurrence"], alarm.schedule.recurrence, 0, static_cast<int>(Recurrence::Special));
    ReadWithin(row["AlarmWeekday"], alarm.schedule.weekday, 0, Qt::Sunday);
    ReadWithin(row["AlarmMonthday"], alarm.schedule.monthDay, 1, kLastDay);
    ReadWithin(row["AlarmSpecial"], alarm.schedule.special, static_cast<int>(SpecialDay::None),
               static_cast<int>(SpecialDay::LastOfMonth));
    alarm.soundFile = row["AlarmSoundFile"].ToText();
    return alarm;
}

bool Alarm::IsDue(DateTime now) const
{
    return time && MinutesBetween({now.Date(), *time}, now) == 0 && schedule.Includes(now.Date());
}

int GetFirstMonday(QDate date)
{
    const QDate first(date.year(), date.month(), 1);
    // Adding 7 keeps the remainder from going negative. If the first is a Wednesday, day 3, this
    // gives 1 + (1 - 3 + 7) % 7 = 6.
    return 1 + (Qt::Monday - first.dayOfWeek() + 7) % 7;
}

QTime TimeFor(QuickTime choice, QTime now)
{
    constexpr std::array kMinutesAhead = {10, 30, 60, 60};
    // Seconds are dropped, and AtTheHour drops the minutes too.
    const QTime from(now.hour(), choice == QuickTime::AtTheHour ? 0 : now.minute());
    // QTime wraps at midnight: 30 minutes after 23:45 is 00:15.
    return from.addSecs(60 * kMinutesAhead.at(static_cast<size_t>(choice)));
}

void DeleteAlarm(qint64 id)
{
    OpenDatabase().ExecuteStrict("DELETE FROM tblAlarm WHERE AlarmID = ?", {id});
}

void PlayAlarmSound(const QString& path)
{
    TheDesktop().PlaySound(path, ShippedFile(kDefaultSound));
}

} // namespace tarn
