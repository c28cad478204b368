// The Timer frame: the start and stop button, beside the running timing or else the newest entry.
#pragma once

#include "platform/db/DateTime.h"

#include <QGroupBox>

class QLineEdit;
class QPushButton;

namespace tarn {

class TimedFrame : public QGroupBox {
    Q_OBJECT

public:
    TimedFrame();

    QPushButton* const sscmdTimer;

    // Of the timing that runs. The boxes only show it, and are never read back.
    std::optional<DateTime> RunningSince() const { return mRunning ? std::optional(mStart) : std::nullopt; }

    void ShowRunning(DateTime start);
    void ShowEntry(DateTime start, DateTime end);
    void ShowNothing();
    void CalculateTimedHours(DateTime end);

private:
    QLineEdit* txtTimerStart;
    QLineEdit* txtTimerEnd;
    QLineEdit* txtTimerDate;
    QLineEdit* txtTimerHours;
    DateTime mStart;
    bool mRunning = false;
};

} // namespace tarn
