// What the Alarms tab writes: New, Save, Delete and the renaming of an alarm.
//
// The monitor runs on while a prompt is open, and may delete an alarm and move the selection. So each
// command takes the key of its alarm before it asks.
#include "alarms/AlarmsPage.h"
#include "alarms/RecurrenceFrame.h"
#include "alarms/TimeStepper.h"
#include "core/Globals.h"
#include "core/libTarnwick.h"
#include "platform/controls/KeyedList.h"
#include "platform/controls/OptionGroup.h"
#include "platform/controls/Prompts.h"

#include <QLineEdit>

namespace tarn {
namespace {

// NewRecord refuses a longer description, while lstAlarms_MouseDown cuts it.
constexpr size_t kDescriptionLength = 50;

// Counts code points, not the UTF-16 units of QString: 49 letters and one emoji of two units make
// 51 units but 50 characters, and stay whole. Nor is a surrogate pair cut in two.
QString CutToField(const QString& description)
{
    return QString::fromStdU32String(description.toStdU32String().substr(0, kDescriptionLength));
}

} // namespace

void AlarmsPage::NewRecord()
{
    if (!mEmployee) {
        Tell(Sign::Information, "Select an employee on the Timer tab first.");
        return;
    }
    const QString description = InputBox("Enter Description.", "New Alarm", "New Alarm");
    if (description.isEmpty())
        return;
    if (CutToField(description) != description) {
        Tell(Sign::Warning, QString("The alarm was not added.\rA description may have at most %1 characters.")
                                .arg(kDescriptionLength));
        return;
    }

    Database database = OpenDatabase();
    database.ExecuteStrict(
        "INSERT INTO tblAlarm (EmployeeID, AlarmDescription, AlarmSoundFile) VALUES (?, ?, ?)",
        {*mEmployee, description, gAppPath + kDefaultSound});
    // Comes before SetPending(true), because it ends the pending state itself when no alarm was
    // selected. The new row is selected after that, so that ShowCommands finds the alarm pending,
    // and its empty time is loaded before the first quick time replaces it.
    RequeryAlarms();
    SetPending(true);
    lstAlarms->SelectKey(database.LastAutoNumber());
    ShowCommands();

    const int first = static_cast<int>(QuickTime::InTenMinutes);
    optAlarmWhen->Select(first);
    // Selecting the option does not fill in the time; that is done on a mouse press, so the
    // handler is called here directly.
    optAlarmWhen_MouseDown(first);
    optAlarmWhen->Option(first)->setFocus();
}

void AlarmsPage::SaveRecord()
{
    const auto time = mTime->Time();
    const Schedule schedule = frameAlarmsRecurrence->Shown();
    const QString sound = txtAlarmSound->text();
    // An empty time or sound is stored as null. The count of rows written is 0 when the alarm no
    // longer exists.
    const qint64 written = OpenDatabase().ExecuteStrict(
        "UPDATE tblAlarm SET AlarmTime = ?, AlarmRecurrence = ?, AlarmWeekday = ?, AlarmMonthday = ?, "
        "AlarmSpecial = ?, AlarmSoundFile = ? WHERE AlarmID = ?",
        {time ? DateTime::TimeOfDay(*time) : Value(), static_cast<int>(schedule.recurrence), schedule.weekday,
         schedule.monthDay, static_cast<int>(schedule.special), sound.isEmpty() ? Value() : sound,
         lstAlarms->Key()});
    SetPending(false);
    RequeryAlarms();
    // RequeryAlarms leaves the editor of a selected alarm as it was, so this loads the row as it
    // is now stored.
    lstAlarms_Click();
    if (written == 0)
        Tell(Sign::Warning, "The alarm could not be saved.\rIt has been deleted at another workstation.");
}

void AlarmsPage::SavePendingAlarm()
{
    if (IsPending())
        SaveRecord();
}

void AlarmsPage::DeleteRecord()
{
    const qint64 id = lstAlarms->Key();
    if (!ConfirmDelete("Are you sure you wish to delete this record?"))
        return;
    DeleteAlarm(id);
    // The deleted key is not found again, so this ends a pending state and selects the first alarm
    // or, when none is left, switches the monitor off.
    RequeryAlarms();
}

void AlarmsPage::lstAlarms_MouseDown()
{
    const auto id = lstAlarms->SelectedKey();
    if (!id)
        return;
    const QString answer = InputBox("Enter new description.", "New Alarm Description", lstAlarms->Text());
    if (answer.isEmpty())
        return;
    OpenDatabase().ExecuteStrict("UPDATE tblAlarm SET AlarmDescription = ? WHERE AlarmID = ?",
                                 {CutToField(answer), *id});
    RequeryAlarms();
}

} // namespace tarn
