// The Timer tab's Task frame: who works for whom on what. Each choice preselects the next from the newest
// recorded time, so that repeating yesterday's work takes only the employee.
#pragma once

#include "platform/db/Value.h"
#include "timing/TimerState.h"
#include "ui/shared/Form.h"

#include <QGroupBox>

class QCheckBox;
class QPushButton;

namespace tarn {

class ComboBox;
class Shell;

class TaskFrame : public QGroupBox, public Form {
    Q_OBJECT

public:
    explicit TaskFrame(Shell& shell);

    ComboBox* const cboTimerEmployees;
    ComboBox* const cboTimerClients;
    ComboBox* const cboTimerProjects;
    ComboBox* const cboTimerTasks;
    QCheckBox* const chkBillable;
    QPushButton* const sscmdTimerComments;

    void FillTimerLists();
    // Keeps what is chosen and preselects nothing. A task that is gone stays as typed text.
    void Refill(Choice choice);
    void Remove(Choice choice, qint64 key);

    Chosen ChosenIn(Choice choice) const;
    // False when there is no such entry, and the list is left without a choice. Any task can be typed.
    bool Restore(Choice choice, const Chosen& chosen);
    bool IsComplete() const;

signals:
    void EmployeeChosen(qint64 id, const QString& name, bool restoring);
    void ChoiceChanged(Choice choice);
    // Neither is raised while a timing runs.
    void NewestEntryFound(DateTime start, DateTime end);
    void NoEntryFound();

private:
    void cboTimerEmployees_Click();
    void cboTimerClients_Click();
    void cboTimerProjects_Click();
    void cboTimerTasks_Click();

    ComboBox& ListOf(Choice choice) const;
    // False when the list could not be read, and stays as it was.
    bool Fill(Choice choice);
    void AnnounceEmployee(bool restoring);
    // The keys of the first so many lists; nothing while one has no choice, or nothing is to be preselected.
    std::optional<Values> KeysToFollow(size_t lists) const;
    void Preselect(Choice choice);
    void ForgetEntry();

    Shell& mShell;
};

} // namespace tarn
