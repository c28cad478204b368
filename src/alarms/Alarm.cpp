#include "alarms/Alarm.h"

#include "core/libTarnwick.h"
#include "platform/desktop/Desktop.h"

#include <array>

namespace tarn {
namespace {

template <class Number>
void ReadUnlessNull(const Value& field, Number& number)
{
    if (!field.IsNull())
        number = static_cast<Number>(field.ToInt());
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
    if (const Value time = row["AlarmTime"]; !time.IsNull())
        alarm.time = time.ToDateTime().Time();
    ReadUnlessNull(row["AlarmRecurrence"], alarm.schedule.recurrence);
    ReadUnlessNull(row["AlarmWeekday"], alarm.schedule.weekday);
    ReadUnlessNull(row["AlarmMonthday"], alarm.schedule.monthDay);
    ReadUnlessNull(row["AlarmSpecial"], alarm.schedule.special);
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
    return 1 + (Qt::Monday - first.dayOfWeek() + 7) % 7;
}

QTime TimeFor(QuickTime choice, QTime now)
{
    constexpr std::array kMinutesAhead = {10, 30, 60, 60};
    const QTime from(now.hour(), choice == QuickTime::AtTheHour ? 0 : now.minute());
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
