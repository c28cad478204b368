// An alarm's time of day, between the spinners for its hours and its minutes.
#pragma once

#include "ui/shared/Form.h"

#include <QTime>
#include <QWidget>

#include <array>
#include <optional>

class QLineEdit;

namespace tarn {

class Spinner;

class TimeStepper : public QWidget, public Form {
public:
    TimeStepper();

    std::optional<QTime> Time() const;
    void SetTime(std::optional<QTime> time);
    void EnableSpinners(bool enabled);

private:
    void spnAlarmTime_Spin(int minutes);

    QLineEdit* txtAlarmTime;
    std::array<Spinner*, 2> spnAlarmTime;
};

} // namespace tarn
