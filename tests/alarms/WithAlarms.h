// The running program with a small firm, and short ways to give its employees alarms.
#pragma once

#include "alarms/Alarm.h"
#include "app/frmMain.h"
#include "support/window/RunningProgram.h"

namespace tarn {

class WithAlarms : public RunningProgram {
protected:
    static constexpr int kAnn = 2;
    static constexpr int kBob = 3;
    static constexpr auto kDeleteQuestion = "Are you sure you wish to delete this record?";

    WithAlarms() { AddSmallFirm(); }

    // Its sound is its description with ".wav".
    void AddAlarm(const QString& description, QTime time, Schedule schedule = {}, int employee = kAnn)
    {
        Sql("INSERT INTO tblAlarm (EmployeeID, AlarmDescription, AlarmTime, AlarmRecurrence, AlarmWeekday, "
            "AlarmMonthday, AlarmSpecial, AlarmSoundFile) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {employee, description, DateTime::TimeOfDay(time), static_cast<int>(schedule.recurrence),
             schedule.weekday, schedule.monthDay, static_cast<int>(schedule.special), description + ".wav"});
    }

    // Ends on the Alarms tab.
    void ChooseEmployee(const QString& name)
    {
        GoTo(Tab::Timer);
        Choose("cboTimerEmployees", name);
        GoTo(Tab::Alarms);
    }

    void StartAsAnn()
    {
        ASSERT_TRUE(Start());
        ChooseEmployee("Adams, Ann");
    }

    void NewAlarm(const QString& description)
    {
        user.Enters("Enter Description.", description);
        Click("New");
    }

    QString Stored(const QString& fields)
    {
        return Rows("SELECT " + fields + " FROM tblAlarm ORDER BY AlarmID").join("; ");
    }
};

} // namespace tarn
