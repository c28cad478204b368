// The frame "Recurrence": five options, and beside the chosen one the picker for its detail.
#pragma once

#include "alarms/Alarm.h"
#include "ui/shared/Form.h"

#include <QGroupBox>

class QLineEdit;

namespace tarn {

class ComboBox;
class OptionGroup;
class Spinner;

class RecurrenceFrame : public QGroupBox, public Form {
public:
    RecurrenceFrame();

    void Show(const Schedule& schedule);
    Schedule Shown() const;
    // Selects no option. The pickers keep their values.
    void Clear();

private:
    void Arrange();
    void optAlarmRecurrence_Click(int index);
    void txtAlarmsMonthDay_Change();
    void spnAlarmsMonthDay_Spin(int step);
    int MonthDay() const;

    OptionGroup* optAlarmRecurrence;
    ComboBox* cboAlarmsWeekDay;
    QLineEdit* txtAlarmsMonthDay;
    QLineEdit* txtAlarmsDayOfMonth;
    Spinner* spnAlarmsMonthDay;
    ComboBox* cboAlarmsSpecial;
};

} // namespace tarn
