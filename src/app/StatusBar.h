// The main window's status bar: hint or progress, alarm state, record position and today's date.
#pragma once

#include "platform/desktop/Clock.h"

#include <QStatusBar>

class QLabel;
class QProgressBar;

namespace tarn {

class StatusBar : public QStatusBar {
    Q_OBJECT

public:
    StatusBar();

    QLabel* const pnlPrompt;
    QProgressBar* const pnlProgress;
    QLabel* const pnlAlarmState;
    QLabel* const pnlRecordCount;

    void ShowProgress(int percent);
    void HideProgress();

private:
    void AddPanel(QLabel* panel, const QString& longestText);
    void ShowDate();

    QLabel* pnlDate;
    Ticker mDateTicker;
};

} // namespace tarn
