// How the Timer tab starts, keeps and stops a timing, and records a time.
#include "core/ErrorLog.h"
#include "core/Globals.h"
#include "core/SettingValues.h"
#include "platform/controls/KeyedList.h"
#include "platform/controls/Prompts.h"
#include "platform/desktop/Clock.h"
#include "timing/Choices.h"
#include "timing/TaskFrame.h"
#include "timing/TimedFrame.h"
#include "timing/TimerPage.h"

#include <QCheckBox>

namespace tarn {

bool TimerPage::CanStartOrStop() const
{
    return mTimed->RunningSince() || mTask->IsComplete();
}

void TimerPage::sscmdTimer_Click()
{
    // The tray menu can be reached while a question of the stop is still open.
    if (mStopping || !CanStartOrStop())
        return;
    if (const auto start = mTimed->RunningSince())
        StopTiming(*start);
    else
        StartTiming();
}

void TimerPage::StartTiming()
{
    const DateTime now = Now();
    gTiming = true;
    mTimed->ShowRunning(now.AddSeconds(-now.Time().second()));
    SaveTimerState();
    emit TimingStarted();
}

void TimerPage::StopTiming(DateTime start)
{
    const QScopedValueRollback stopping(mStopping, true);
    // A clock that was put back must not give negative hours.
    const DateTime end = std::max(Now(), start);
    if (MinutesBetween(start, end) == 0 &&
        !Ask(Sign::Question, "Do you really wish to record a task with 0.00 hours?"))
        return;
    // After a failure the timing goes on, so that the user can put things right and stop again.
    if (Record(start, end, TakenStart::Refuse) == Outcome::Failed)
        return;

    if (KeepsState()) {
        timer_state::MarkStopped();
        timer_state::WriteComments({});
    }
    gTiming = false;
    mTimed->ShowEntry(start, end);
    EnableTimerButtons();
}

void TimerPage::SaveManualEntry(DateTime start, DateTime end, TakenStart taken)
{
    if (SaveTimes(start, end, taken))
        Tell(Sign::Information, "Task recorded.");
}

bool TimerPage::SaveTimes(DateTime start, DateTime end, TakenStart taken)
{
    return Record(start, end, taken) == Outcome::Recorded;
}

bool TimerPage::WarnOfMissingChoice()
{
    return tarn::WarnOfMissingChoice(
        {mTask->cboTimerEmployees, mTask->cboTimerClients, mTask->cboTimerProjects, mTask->cboTimerTasks});
}

// A time that the file cannot hold, such as hours that run past the last day, is refused before anything is
// written.
bool TimerPage::WarnOfOutOfRange(DateTime start, DateTime end)
{
    if (start.IsStorable() && end.IsStorable())
        return false;
    Tell(Sign::Warning, OutOfRangeMessage());
    return true;
}

TimerPage::Outcome TimerPage::Record(DateTime start, DateTime end, TakenStart taken)
{
    if (WarnOfMissingChoice() || WarnOfOutOfRange(start, end))
        return Outcome::Failed;
    bool inserted = false;
    if (!Trap(FormName(), [&] { inserted = Insert(start, end, taken); })) {
        Tell(Sign::Warning, "Record not saved");
        return Outcome::Failed;
    }
    if (!inserted) {
        Tell(Sign::Warning, "A record already exists for the selected employee at the defined start time.\r"
                            "Task not recorded.");
        return Outcome::Duplicate;
    }
    mShell.mTimerComments.clear();
    emit TimeSaved();
    return Outcome::Recorded;
}

bool TimerPage::Insert(DateTime start, DateTime end, TakenStart taken)
{
    // InsertTime has the last word. This only keeps a refused entry from creating its typed task.
    if (taken == TakenStart::Refuse && IsStartTaken(*ChosenEmployee(), start))
        return false;
    return InsertTime({.start = start,
                       .end = end,
                       .employee = *ChosenEmployee(),
                       .client = *ChosenClient(),
                       .project = *ChosenProject(),
                       .task = GetTaskID(*mTask->cboTimerTasks),
                       .billable = mTask->chkBillable->isChecked(),
                       .comments = mShell.mTimerComments},
                      taken);
}

bool TimerPage::KeepsState() const
{
    return mTimed->RunningSince() && !gMultiInstance && !gRestoringTimer;
}

void TimerPage::SaveTimerState()
{
    if (!KeepsState())
        return;
    timer_state::Create();
    for (const Choice choice : kChoices)
        timer_state::WriteChoice(choice, mTask->ChosenIn(choice));
    timer_state::WriteComments(mShell.mTimerComments);
    timer_state::WriteBillable(mTask->chkBillable->isChecked());
    timer_state::WriteStart(*mTimed->RunningSince());
    timer_state::MarkTiming();
}

bool TimerPage::RestoreTimerState()
{
    const auto start = timer_state::ReadStart();
    QStringList missing;
    const QString comments = timer_state::ReadComments();
    {
        const QScopedValueRollback restoring(gRestoringTimer, true);
        for (const Choice choice : kChoices) {
            if (const Chosen stored = timer_state::ReadChoice(choice); !mTask->Restore(choice, stored))
                missing += QString("%1 '%2'").arg(NameOf(choice).toLower(), SettingForMessage(stored.text));
        }
        mShell.mTimerComments = comments.left(kCommentsSize);
        mTask->chkBillable->setChecked(timer_state::ReadBillable());
        if (start)
            mTimed->ShowRunning(*start);
    }
    EnableTimerButtons();

    // Bad data in the record is no fault of the program, so it is said plainly, without the bug report.
    QStringList told;
    if (!start)
        told +=
            "The interrupted timing cannot go on, since its start cannot be read: " +
            timer_state::StoredStart() + " in " + timer_state::FileName() +
            ". What could be read of it is on the Timer tab again, so that its time can be entered By Times.";
    if (!missing.isEmpty() && start)
        told += "The timing goes on without what can no longer be found: " + missing.join(", ") +
                ". Choose it again before the stop.";
    else if (!missing.isEmpty())
        told += "What can no longer be found is left empty: " + missing.join(", ") + u'.';
    if (comments.size() > kCommentsSize)
        told += QString("The timing's comments were longer than the %1 characters that a time holds; the "
                        "first %1 are kept.")
                    .arg(kCommentsSize);
    if (!told.isEmpty())
        LogError(Error::BadSetting, told.join("\r\r"), kLibrarySource);
    return start.has_value();
}

} // namespace tarn
