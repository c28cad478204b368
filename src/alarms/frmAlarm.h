// The alarm monitor and its reminder window. Alarms are on from Form_Load to Form_Unload.
#pragma once

#include "alarms/Alarm.h"
#include "platform/desktop/Clock.h"
#include "ui/shared/Form.h"

#include <QDialog>

#include <deque>
#include <map>

class QLabel;

namespace tarn {

class DataControl;

// It has no parent, so that it can be answered behind a modal dialog and while the main window is hidden.
class frmAlarm : public QDialog, public Form {
    Q_OBJECT

public:
    explicit frmAlarm(DataControl& alarms);

    void Form_Load();
    void Form_Unload();

signals:
    // gAlarmLoaded has changed.
    void Switched();
    // A Just Today alarm has rung and its row is deleted. The receiver reads the rows again, and unloads the
    // monitor when none is left.
    void AlarmDeleted();

private:
    void closeEvent(QCloseEvent* event) override;
    void reject() override {}

    void tmrCheckAlarm_Timer();
    void tmrPlayAlarm_Timer();
    void cmdAlarm_Click();

    void CollectDue();
    void RingNext();
    void Ring(const Alarm& alarm);
    void EndRing();
    void ClearJustToday(const Alarm& rung);
    // The alarm as it is stored now; nothing once it has been deleted or set to another time.
    std::optional<Alarm> Reread(const Alarm& alarm);
    std::vector<Alarm> ReadAlarms();

    DataControl& dtaAlarms;
    QLabel* pnlAlarm;
    Ticker tmrCheckAlarm;
    Ticker tmrPlayAlarm;

    std::optional<Alarm> mRung;
    DateTime mRungAt;
    std::deque<Alarm> mWaiting;          // due while another was ringing
    std::map<qint64, DateTime> mLastDue; // by AlarmID, so that none rings twice in its minute
};

} // namespace tarn
