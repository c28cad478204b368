/*
 * Builds the Timer tab and wires its frames together. Changes in the Task frame and in the manual
 * frames lead to EnableTimerButtons, which decides what can be pressed. While a timing runs,
 * changed choices are also written to the timer state, so that the stored record keeps up with the
 * screen. The buttons end in sscmdTimer_Click or SaveManualEntry, which do the recording, while
 * most of the remaining methods pass a call on to the frame that holds the data.
 */
#include "timing/TimerPage.h"

#include "platform/controls/KeyedList.h"
#include "platform/controls/OptionGroup.h"
#include "platform/desktop/Clock.h"
#include "timing/ByHoursFrame.h"
#include "timing/ByTimesFrame.h"
#include "timing/TaskFrame.h"
#include "timing/TimedFrame.h"
#include "ui/shared/Widgets.h"

#include <QCheckBox>
#include <QStackedWidget>

namespace tarn {
namespace {

// The option numbers count from 1, in the order of the captions given to optTimer.
constexpr int kTimed = 1;
constexpr int kByHours = 3;

} // namespace

TimerPage::TimerPage(Shell& shell)
    : Page(shell),
      mTask(Make<TaskFrame>("frameTimer(0)", shell)),
      mTimed(Make<TimedFrame>("frameTimer(1)")),
      mByTimes(Make<ByTimesFrame>("frameTimer(2)")),
      mByHours(Make<ByHoursFrame>("frameTimer(3)")),
      mModes(new QStackedWidget)
{
    Arrange();
    ConnectTaskFrame();
    ConnectEntryFrames();
    // Sets the buttons for the state before any list is filled; from here on the signals connected
    // above keep them right.
    EnableTimerButtons();

    SetHint(mTask->sscmdTimerComments, "Comments...");
    SetHint(mTimed->sscmdTimer, "Start/Stop Timer");
    SetHint(mByTimes->cmdTimerTimes, "Save");
    SetHint(mByHours->cmdTimerHours, "Save");
}

void TimerPage::Arrange()
{
    auto* optTimer = new OptionGroup("optTimer", {"Timed", "By Times", "By Hours"}, this, kTimed);
    optTimer->Select(kTimed);
    connect(optTimer, &OptionGroup::Click, this, Handler(&TimerPage::optTimer_Click));
    QGroupBox* entry = MakeFrame("frameTimer(4)", "Entry");
    optTimer->AddTo(new QVBoxLayout(entry));

    // The order must be that of the captions above, since optTimer_Click turns an option number
    // into a place in this stack: By Hours is option 3 and so page 3 - 1 = 2.
    mModes->addWidget(mTimed);
    mModes->addWidget(mByTimes);
    mModes->addWidget(mByHours);

    auto* layout = new QGridLayout(this);
    layout->addWidget(mTask, 0, 0, 1, 2);
    layout->addWidget(entry, 1, 0);
    layout->addWidget(mModes, 1, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 3);
    layout->setRowStretch(0, 1);
    layout->setRowStretch(1, 1);
}

void TimerPage::ConnectTaskFrame()
{
    connect(mTask, &TaskFrame::EmployeeChosen, this, &TimerPage::EmployeeChosen);
    // The result of the search for the newest entry goes straight from one frame to the other:
    // either its start and end are shown, or the boxes are emptied.
    connect(mTask, &TaskFrame::NewestEntryFound, mTimed, &TimedFrame::ShowEntry);
    connect(mTask, &TaskFrame::NoEntryFound, mTimed, &TimedFrame::ShowNothing);
    connect(mTask->cboTimerTasks, &QComboBox::editTextChanged, this, &TimerPage::EnableTimerButtons);
    connect(mTask, &TaskFrame::ChoiceChanged, this, Handler([this](Choice choice) {
                EnableTimerButtons();
                // KeepsState is false while a stored timing is being restored, so that the values
                // being read are not written back halfway through.
                if (KeepsState())
                    timer_state::WriteChoice(choice, mTask->ChosenIn(choice));
            }));
    connect(mTask->chkBillable, &QCheckBox::toggled, this, Handler([this](bool billable) {
                if (KeepsState())
                    timer_state::WriteBillable(billable);
            }));
}

void TimerPage::ConnectEntryFrames()
{
    // The two manual frames differ in what happens to a taken start. By Times refuses it, and the
    // user is told; By Hours moves the entry on by whole seconds until its start is free.
    const auto save = [this](TakenStart taken) {
        return Handler([this, taken](DateTime start, DateTime end) { SaveManualEntry(start, end, taken); });
    };
    connect(mTimed->sscmdTimer, &QPushButton::clicked, this, Handler(&TimerPage::sscmdTimer_Click));
    connect(mByTimes, &ByTimesFrame::Changed, this, &TimerPage::EnableTimerButtons);
    connect(mByTimes, &ByTimesFrame::SaveRequested, this, save(TakenStart::Refuse));
    connect(mByHours, &ByHoursFrame::Changed, this, &TimerPage::EnableTimerButtons);
    connect(mByHours, &ByHoursFrame::SaveRequested, this, save(TakenStart::MoveOn));
}

void TimerPage::Load()
{
    // The lists have to be filled before an employee can be selected below.
    FillTimerLists();
    // A timing that outlives the window brings its own employee.
    if (gTiming)
        return;
    // In a file without a recorded time the first of each list stands ready, so that a task can be timed at
    // once.
    if (const Values newest = NewestEntry("EmployeeID"); !newest.empty())
        Employees().SelectKey(newest.front().ToInt());
    else if (Employees().Count() > 0)
        Employees().SetListIndex(0);
}

void TimerPage::ApplySettings()
{
    mByTimes->ResetEnd();
}

void TimerPage::Enter()
{
    FirstField()->setFocus();
}

QWidget* TimerPage::FirstField()
{
    return mTask->cboTimerTasks;
}

void TimerPage::optTimer_Click(int index)
{
    mModes->setCurrentIndex(index - kTimed);
    // With the setting off, the date that the frame already holds is left alone.
    if (index == kByHours && gManHoursDefaultToday)
        mByHours->SetDate(Today());
}

// The timer button follows a rule of its own: it stays enabled while a timing runs, even if a
// choice has been emptied, so that the timing can be stopped. The two save buttons need all the
// choices and also the values of their own frame.
void TimerPage::EnableTimerButtons()
{
    const bool complete = mTask->IsComplete();
    mTimed->sscmdTimer->setEnabled(CanStartOrStop());
    mByTimes->cmdTimerTimes->setEnabled(complete && mByTimes->HasHours());
    mByHours->cmdTimerHours->setEnabled(complete && mByHours->IsComplete());
}

void TimerPage::FillTimerLists()
{
    mTask->FillTimerLists();
    EnableTimerButtons();
}

void TimerPage::RefillEmployees()
{
    mTask->Refill(Choice::Employee);
}

void TimerPage::RefillClients()
{
    mTask->Refill(Choice::Client);
}

void TimerPage::RefillProjects()
{
    mTask->Refill(Choice::Project);
}

void TimerPage::RefillTasks()
{
    mTask->Refill(Choice::Task);
}

void TimerPage::RemoveEmployee(qint64 id)
{
    mTask->Remove(Choice::Employee, id);
}

void TimerPage::RemoveClient(qint64 id)
{
    mTask->Remove(Choice::Client, id);
}

KeyedList& TimerPage::Employees()
{
    // This is the list of the Task frame itself, so what a caller selects in it is selected on the
    // tab.
    return *mTask->cboTimerEmployees;
}

// Empty while no employee is selected. Insert dereferences this and the other two without a test,
// and relies on Record having called WarnOfMissingChoice first.
std::optional<qint64> TimerPage::ChosenEmployee() const
{
    return mTask->cboTimerEmployees->SelectedKey();
}

std::optional<qint64> TimerPage::ChosenClient() const
{
    return mTask->cboTimerClients->SelectedKey();
}

std::optional<qint64> TimerPage::ChosenProject() const
{
    return mTask->cboTimerProjects->SelectedKey();
}

void TimerPage::CalculateTimedHours(DateTime end)
{
    // The caller gives just the end; the frame counts from the start that it holds.
    mTimed->CalculateTimedHours(end);
}

void TimerPage::CheckDate(QWidget* control)
{
    mByTimes->CheckDate(control);
}

void TimerPage::CalcuateManualHours()
{
    mByTimes->CalcuateManualHours();
}

} // namespace tarn
