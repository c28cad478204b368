/*
 * Loads one employee's alarms into the list and the editor, and keeps the monitor, the shell's
 * commands and the pending state of a new alarm in step with them. A click in the list moves
 * dtaAlarms to that alarm's row, and its Reposition fills the editor. The monitor reads the rows
 * of the same dtaAlarms, so it is switched off before another employee's rows are loaded.
 * gAlarmLoaded tells whether it runs; the hidden state of frameAlarmsWhen tells whether a new
 * alarm still waits to be saved.
 */
#include "alarms/AlarmsPage.h"

#include "alarms/RecurrenceFrame.h"
#include "alarms/TimeStepper.h"
#include "alarms/frmAlarm.h"
#include "core/ErrorLog.h"
#include "core/Globals.h"
#include "core/libTarnwick.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/KeyedList.h"
#include "platform/controls/OptionGroup.h"
#include "platform/controls/Prompts.h"
#include "platform/db/FileToRead.h"
#include "ui/shared/Lists.h"
#include "ui/shared/Widgets.h"

#include <QDir>

namespace tarn {

void AlarmsPage::FollowEmployee(qint64 id, const QString& name, bool restoring)
{
    if (!restoring)
        SwitchOff();
    txtAlarmEmployee->setText(name);
    if (id == mEmployee)
        return;
    // The pending alarm is saved while mEmployee still names its owner, because SaveRecord reads
    // the rows again by that id.
    SavePendingAlarm();
    // Needed when a timing is being restored, as the first call was skipped then.
    SwitchOff();
    mEmployee = id;
    txtAlarmEmployee_Change();
}

void AlarmsPage::ForgetEmployee(qint64 id)
{
    if (id != mEmployee)
        return;
    // Without an employee, RequeryAlarms returns at once. A pending alarm is dropped below without
    // being saved.
    mEmployee.reset();
    SwitchOff();
    SetPending(false);
    txtAlarmEmployee->clear();
    lstAlarms->Clear();
    ClearAlarmTab();
}

// The monitor must be off on entry, as ToggleAlarm would otherwise switch it off instead of on.
void AlarmsPage::txtAlarmEmployee_Change()
{
    SetRecordSource(*dtaAlarms, "SELECT * FROM tblAlarm" + OfEmployee());
    FillAlarmList();
    if (lstAlarms->Count() == 0)
        ClearAlarmTab();
    else if (gAlarmOn)
        ToggleAlarm();
}

void AlarmsPage::RequeryAlarms()
{
    if (!mEmployee)
        return;
    const auto selected = lstAlarms->SelectedKey();
    {
        // While this is set, dtaAlarms_Reposition leaves the editor alone. It ends with the block,
        // so that selecting the first alarm below can load its row.
        const QScopedValueRollback keep(mKeepEditor, true);
        dtaAlarms->Requery();
        FillAlarmList();
        if (selected && lstAlarms->SelectKey(*selected))
            return;
    }
    SetPending(false);
    if (lstAlarms->Count() > 0) {
        lstAlarms->SetListIndex(0);
    } else {
        ClearAlarmTab();
        SwitchOff();
    }
}

void AlarmsPage::FillAlarmList()
{
    FillList(*lstAlarms, "SELECT AlarmID, AlarmDescription FROM tblAlarm" + OfEmployee());
}

// Throws std::bad_optional_access without an employee, so mEmployee must be set before the list is
// filled.
QString AlarmsPage::OfEmployee() const
{
    return QString(" WHERE EmployeeID = %1 ORDER BY AlarmID").arg(mEmployee.value());
}

void AlarmsPage::Enter()
{
    if (lstAlarms->Count() > 0 && lstAlarms->ListIndex() < 0)
        lstAlarms->SetListIndex(0);
    else if (!IsPending()) // a new alarm's time is only in the editor
        lstAlarms_Click();
    ShowCommands();
    (IsPending() ? optAlarmWhen->checkedButton() : FirstField())->setFocus();
}

void AlarmsPage::Unload()
{
    Trap(FormName(), [this] { SavePendingAlarm(); });
    SwitchOff();
}

QWidget* AlarmsPage::FirstField()
{
    return lstAlarms;
}

void AlarmsPage::lstAlarms_Click()
{
    if (const auto id = lstAlarms->SelectedKey()) {
        dtaAlarms->FindFirst("AlarmID = ?", {*id});
        mTime->EnableSpinners(true);
        sscmdAlarmSet->setEnabled(true);
    }
    ShowCommands();
}

void AlarmsPage::dtaAlarms_Reposition()
{
    if (mKeepEditor || !dtaAlarms->HasRow())
        return;
    const Alarm alarm = Alarm::Of(dtaAlarms->Rows());
    frameAlarmsRecurrence->Show(alarm.schedule);
    mTime->SetTime(alarm.time);
    txtAlarmSound->setText(alarm.soundFile);
    txtAlarmSound->setCursorPosition(0);
}

void AlarmsPage::ClearAlarmTab()
{
    ShowCommands();
    mTime->SetTime(std::nullopt);
    optAlarmWhen->Select(-1);
    frameAlarmsRecurrence->Clear();
    mTime->EnableSpinners(false);
    sscmdAlarmSet->setEnabled(false);
}

// The monitor also changes the list while the commands belong to another page.
void AlarmsPage::ShowCommands()
{
    if (!IsCurrent())
        return;
    const bool selected = lstAlarms->ListIndex() >= 0;
    mShell.Enable(Command::New, !IsPending());
    mShell.Enable(Command::Save, selected);
    mShell.Enable(Command::Delete, selected);
}

bool AlarmsPage::IsPending() const
{
    // isHidden tells of the frame's own state, so a pending alarm still counts while another tab
    // covers the page; isVisible would be false then.
    return !frameAlarmsWhen->isHidden();
}

void AlarmsPage::SetPending(bool pending)
{
    // Asked before anything is hidden, since Qt moves the focus away from a widget that is being
    // hidden.
    const bool focusLeaves = !pending && frameAlarmsWhen->isAncestorOf(window()->focusWidget());
    lstAlarms->setHidden(pending);
    if (focusLeaves)
        lstAlarms->setFocus();
    frameAlarmsWhen->setVisible(pending);
}

void AlarmsPage::optAlarmWhen_MouseDown(int index)
{
    mTime->SetTime(TimeFor(static_cast<QuickTime>(index), Now().Time()));
}

void AlarmsPage::sscmdAlarmSound_Click()
{
    const QFileInfo shown(txtAlarmSound->text());
    const QString start = shown.isFile() ? shown.absoluteFilePath() : QDir::homePath();
    const QString file = ChooseFile({"Alarm Sounds", "WAV files (*.wav)", start});
    if (!file.isEmpty())
        txtAlarmSound->setText(file);
}

void AlarmsPage::sscmdAlarmSet_Click()
{
    if (MaySwitch())
        ToggleAlarm();
    else
        Tell(Sign::Information, "Save alarm before setting.");
}

bool AlarmsPage::MaySwitch() const
{
    return lstAlarms->Count() > 0 && !IsPending();
}

void AlarmsPage::ToggleAlarm()
{
    // With no row to watch, the monitor stays off.
    if (gAlarmLoaded)
        mMonitor->Form_Unload();
    else if (dtaAlarms->RecordCount() > 0)
        mMonitor->Form_Load();
}

void AlarmsPage::SwitchOff()
{
    if (gAlarmLoaded)
        ToggleAlarm();
}

void AlarmsPage::ShowSwitch()
{
    mShell.ShowAlarmState(gAlarmLoaded);
    const QString picture = ShippedFile(gAlarmLoaded ? "Lighton.ico" : "Lightoff.ico");
    QFile file(picture);
    // QIcon reports no error for a file it cannot read, so the file is opened first to learn the
    // reason. A missing file throws; after any other problem the button keeps its earlier picture.
    if (const std::optional<Error> problem = OpenToRead(file)) {
        if (problem->Number() == Error::FileNotFound)
            throw Error(Error::FileNotFound, "File not found: " + picture);
        // Whoever keeps the files mends that: no fault of the program, and no bug report.
        const QString message = "The picture '" + picture + "' cannot be shown.\r" + problem->Description();
        WriteToLog(problem->Number(), message, "frmAlarm");
        Tell(Sign::Warning, message);
        return;
    }
    sscmdAlarmSet->setIcon(QIcon(picture));
}

} // namespace tarn
