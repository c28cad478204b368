// The Manual Hours frame: a date and a number of hours, which count from the start time in the options.
#pragma once

#include "platform/db/DateTime.h"
#include "ui/shared/Form.h"

#include <QGroupBox>

class QPushButton;

namespace tarn {

class DateBox;
class MaskedBox;

class ByHoursFrame : public QGroupBox, public Form {
    Q_OBJECT

public:
    ByHoursFrame();

    QPushButton* const cmdTimerHours;

    bool IsComplete() const;
    void SetDate(QDate date);

signals:
    void Changed();
    void SaveRequested(DateTime start, DateTime end);

private:
    bool mskTimerHoursByHours_KeyDown(const QKeyEvent& key);
    void mskTimerHoursByHours_LostFocus();
    void mskTimerDateByHours_LostFocus();
    void cmdTimerHours_Click();

    DateBox* mskTimerDateByHours;
    MaskedBox* mskTimerHoursByHours;
};

} // namespace tarn
