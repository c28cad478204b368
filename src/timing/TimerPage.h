// The Timer tab: the Task frame, and the three ways of recording a time for its choices.
#pragma once

#include "timing/TimeEntry.h"
#include "timing/TimerState.h"
#include "ui/shared/Page.h"

class QStackedWidget;

namespace tarn {

class ByHoursFrame;
class ByTimesFrame;
class KeyedList;
class TaskFrame;
class TimedFrame;

class TimerPage : public Page {
    Q_OBJECT

public:
    explicit TimerPage(Shell& shell);

    void Load() override;
    void ApplySettings() override;
    void Enter() override;
    QWidget* FirstField() override;

    void FillTimerLists();
    // These keep the choices, and never disturb a running timing.
    void RefillEmployees();
    void RefillClients();
    void RefillProjects();
    void RefillTasks();
    void RemoveEmployee(qint64 id);
    void RemoveClient(qint64 id);

    KeyedList& Employees();
    std::optional<qint64> ChosenEmployee() const;
    std::optional<qint64> ChosenClient() const;
    std::optional<qint64> ChosenProject() const;

    // Whether the timer button can be pressed, also while another tab is in front.
    bool CanStartOrStop() const;
    void sscmdTimer_Click();
    void EnableTimerButtons();
    void CalculateTimedHours(DateTime end);
    void CheckDate(QWidget* control);
    void CalcuateManualHours();
    // Records a time for the choices made. False, after telling the user why, when no row was written.
    bool SaveTimes(DateTime start, DateTime end, TakenStart taken = TakenStart::Refuse);

    // Writes nothing unless a timing runs in the first instance.
    void SaveTimerState();
    // Puts back what can be read and names the rest plainly: a choice that is gone is left empty, comments
    // longer than a time holds are cut. False when the start cannot be read, for then the timing cannot go
    // on.
    bool RestoreTimerState();

signals:
    // With `restoring`, the user did not choose: the employee was restored, or the list refilled.
    void EmployeeChosen(qint64 id, const QString& name, bool restoring);
    void TimeSaved();
    void TimingStarted();

private:
    enum class Outcome { Recorded, Duplicate, Failed };

    void Arrange();
    void ConnectTaskFrame();
    void ConnectEntryFrames();
    void optTimer_Click(int index);

    void StartTiming();
    void StopTiming(DateTime start);
    bool KeepsState() const;

    bool WarnOfMissingChoice();
    static bool WarnOfOutOfRange(DateTime start, DateTime end);
    Outcome Record(DateTime start, DateTime end, TakenStart taken);
    bool Insert(DateTime start, DateTime end, TakenStart taken);
    void SaveManualEntry(DateTime start, DateTime end, TakenStart taken);

    TaskFrame* mTask;
    TimedFrame* mTimed;
    ByTimesFrame* mByTimes;
    ByHoursFrame* mByHours;
    QStackedWidget* mModes;
    bool mStopping = false;
};

} // namespace tarn
