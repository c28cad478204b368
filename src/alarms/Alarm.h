// One row of tblAlarm, and the rules for when it rings.
#pragma once

#include "platform/db/Database.h"

#include <optional>

namespace tarn {

inline const QString kDefaultSound = "Ding.wav";

// These three are numbered as their option buttons and list entries; the first two are stored so.
enum class Recurrence { JustToday, EveryDay, Weekly, Monthly, Special };
enum class SpecialDay { None = -1, FirstMonday, LastOfMonth };
enum class QuickTime { InTenMinutes, InHalfHour, InOneHour, AtTheHour };

// On which days an alarm rings. All details are kept, whichever of them the recurrence needs.
struct Schedule {
    Recurrence recurrence = Recurrence::JustToday;
    int weekday = 1; // 1 Monday to 7 Sunday, 0 for none
    int monthDay = 1;
    SpecialDay special = SpecialDay::FirstMonday;

    bool Includes(QDate day) const;
};

struct Alarm {
    // Of the current row. A field of the schedule that holds nothing, or no day or choice that it could mean,
    // reads as in a new alarm.
    static Alarm Of(const Recordset& row);

    bool IsDue(DateTime now) const;

    qint64 id = 0;
    QString description;
    std::optional<QTime> time; // none until a new alarm is first saved
    Schedule schedule;
    QString soundFile;
};

// The day of the month, 1 to 7, in the month of that date.
int GetFirstMonday(QDate date);
QTime TimeFor(QuickTime choice, QTime now);

void DeleteAlarm(qint64 id);
// A file that cannot be played gives the default sound.
void PlayAlarmSound(const QString& path);

} // namespace tarn
