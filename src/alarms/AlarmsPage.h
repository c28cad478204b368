// The Alarms tab: the alarms of the Timer tab's employee, their editor, and the switch of their monitor.
#pragma once

#include "ui/shared/Page.h"

#include <memory>
#include <optional>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace tarn {

class ListBox;
class OptionGroup;
class RecurrenceFrame;
class TimeStepper;
class frmAlarm;

class AlarmsPage : public Page {
    Q_OBJECT

public:
    explicit AlarmsPage(Shell& shell);
    ~AlarmsPage() override;

    // Switches the monitor off, unless a timing is being restored. Another employee's alarms are then
    // loaded, and watched if the options say so.
    void FollowEmployee(qint64 id, const QString& name, bool restoring);
    // A deleted employee must get no more alarms.
    void ForgetEmployee(qint64 id);
    // Reads the rows again. The selected alarm stays selected, and its unsaved edits stay in the editor.
    void RequeryAlarms();
    void ToggleAlarm();
    void ClearAlarmTab();
    void SavePendingAlarm();
    // Gives the status bar's alarm panel its hint and its menu.
    void ServeStatusPanel(QWidget* panel);

    void Unload() override;
    void Enter() override;
    DataControl* Data() override { return dtaAlarms; }
    QWidget* FirstField() override;
    void NewRecord() override;
    void DeleteRecord() override;
    void SaveRecord() override;

private:
    void Arrange();
    void ConnectList();
    void ConnectButtons();

    void txtAlarmEmployee_Change();
    void dtaAlarms_Reposition();
    void lstAlarms_Click();
    void lstAlarms_MouseDown();
    void optAlarmWhen_MouseDown(int index);
    void sscmdAlarmSet_Click();
    void sscmdAlarmSound_Click();

    // A new alarm waits for its time.
    bool IsPending() const;
    void SetPending(bool pending);
    bool MaySwitch() const;
    void SwitchOff();
    void ShowSwitch();
    void ShowCommands();
    void FillAlarmList();
    QString OfEmployee() const;

    DataControl* dtaAlarms;
    QLineEdit* txtAlarmEmployee;
    ListBox* lstAlarms;
    QGroupBox* frameAlarmsWhen;
    OptionGroup* optAlarmWhen;
    RecurrenceFrame* frameAlarmsRecurrence;
    TimeStepper* mTime;
    QLineEdit* txtAlarmSound;
    QPushButton* sscmdAlarmSet;
    QPushButton* sscmdAlarmSound;
    QPushButton* sscmdAlarmSoundTest;
    std::unique_ptr<frmAlarm> mMonitor;

    std::optional<qint64> mEmployee;
    bool mKeepEditor = false;
};

} // namespace tarn
