/*
 * Shows a Schedule in its controls and reads it back from them. The indexes of the controls stand
 * for the values of Recurrence, SpecialDay and the weekday, so the order of the captions must
 * match those values. The day of the month is held as a number in the hidden txtAlarmsMonthDay,
 * and a change of it rewrites the visible ordinal. Hidden pickers keep their values, so Shown also
 * returns details that the chosen option does not need.
 */
#include "alarms/RecurrenceFrame.h"

#include "core/libTarnwick.h"
#include "platform/controls/KeyedList.h"
#include "platform/controls/OptionGroup.h"
#include "platform/controls/Spinner.h"
#include "ui/shared/Widgets.h"

namespace tarn {

RecurrenceFrame::RecurrenceFrame()
    : QGroupBox("Recurrence"),
      Form("frmMain"),
      optAlarmRecurrence(new OptionGroup("optAlarmRecurrence",
                                         {"Just Today", "Every Day", "Weekly", "Monthly", "Special"}, this)),
      cboAlarmsWeekDay(Make<ComboBox>("cboAlarmsWeekDay")),
      txtAlarmsMonthDay(MakeHiddenBox("txtAlarmsMonthDay", this)),
      txtAlarmsDayOfMonth(MakeDisplayBox("txtAlarmsDayOfMonth")),
      spnAlarmsMonthDay(Make<Spinner>("spnAlarmsMonthDay", "Day of the month")),
      cboAlarmsSpecial(Make<ComboBox>("cboAlarmsSpecial"))
{
    setObjectName("frameAlarmsRecurrence");
    cboAlarmsWeekDay->AddItems(
        {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"});
    cboAlarmsWeekDay->setAccessibleName("Day of the week");
    cboAlarmsSpecial->AddItems({"1st  Monday", "Last of Month"});
    cboAlarmsSpecial->setAccessibleName("Special day");
    Arrange();
    Clear();

    connect(optAlarmRecurrence, &OptionGroup::Click, this,
            Handler(&RecurrenceFrame::optAlarmRecurrence_Click));
    connect(txtAlarmsMonthDay, &QLineEdit::textChanged, this,
            Handler(&RecurrenceFrame::txtAlarmsMonthDay_Change));
    connect(spnAlarmsMonthDay, &Spinner::Spin, this, Handler(&RecurrenceFrame::spnAlarmsMonthDay_Spin));
}

// Weekday 3 gives index 2, which is Wednesday; weekday 0 and SpecialDay::None give -1, which is no
// entry.
void RecurrenceFrame::Show(const Schedule& schedule)
{
    optAlarmRecurrence->Select(static_cast<int>(schedule.recurrence));
    cboAlarmsWeekDay->SetListIndex(schedule.weekday - 1);
    cboAlarmsSpecial->SetListIndex(static_cast<int>(schedule.special));
    txtAlarmsMonthDay->setText(QString::number(schedule.monthDay));
}

// The inverse of Show: index 2 gives weekday 3, and no entry gives 0. Without a chosen option the
// recurrence reads as Special.
Schedule RecurrenceFrame::Shown() const
{
    const int option = optAlarmRecurrence->Selected();
    return {option < 0 ? Recurrence::Special : static_cast<Recurrence>(option),
            cboAlarmsWeekDay->ListIndex() + 1, MonthDay(),
            static_cast<SpecialDay>(cboAlarmsSpecial->ListIndex())};
}

void RecurrenceFrame::Clear()
{
    optAlarmRecurrence->Select(-1);
    // Called directly, because the constructor clears the frame before the signal is connected.
    // Index -1 equals no recurrence, so all pickers are hidden.
    optAlarmRecurrence_Click(-1);
}

// Each option has a row, all of one height, so that nothing moves when a picker comes or goes.
void RecurrenceFrame::Arrange()
{
    auto* grid = new QGridLayout(this);
    int row = 0;
    for (QAbstractButton* option : optAlarmRecurrence->buttons()) {
        grid->addWidget(option, row, 0);
        grid->setRowMinimumHeight(row, cboAlarmsWeekDay->sizeHint().height());
        grid->setRowStretch(row++, 1);
    }
    // The value of a recurrence is also the row of its option: Weekly is 2, the third row. The
    // picker spans columns 1 to 3.
    grid->addWidget(cboAlarmsWeekDay, static_cast<int>(Recurrence::Weekly), 1, 1, 3);
    FitWidthTo(txtAlarmsDayOfMonth, "22nd");
    grid->addWidget(txtAlarmsDayOfMonth, static_cast<int>(Recurrence::Monthly), 1);
    grid->addWidget(spnAlarmsMonthDay, static_cast<int>(Recurrence::Monthly), 2);
    grid->addWidget(cboAlarmsSpecial, static_cast<int>(Recurrence::Special), 1, 1, 3);
    grid->setColumnMinimumWidth(0, fontMetrics().horizontalAdvance("Just Today") * 2);
    // Column 3 takes the spare width, so the spinner stays next to the day of the month.
    grid->setColumnStretch(3, 1);
}

void RecurrenceFrame::optAlarmRecurrence_Click(int index)
{
    const auto chosen = static_cast<Recurrence>(index);
    cboAlarmsWeekDay->setVisible(chosen == Recurrence::Weekly);
    txtAlarmsDayOfMonth->setVisible(chosen == Recurrence::Monthly);
    spnAlarmsMonthDay->setVisible(chosen == Recurrence::Monthly);
    cboAlarmsSpecial->setVisible(chosen == Recurrence::Special);
}

void RecurrenceFrame::txtAlarmsMonthDay_Change()
{
    txtAlarmsDayOfMonth->setText(txtAlarmsMonthDay->text() + DaySuffix(MonthDay()));
}

void RecurrenceFrame::spnAlarmsMonthDay_Spin(int step)
{
    constexpr int kLastDay = 31;
    const int day = MonthDay() + step;
    // Wraps round at both ends: one step up from 31 gives 32, hence 1; one step down from 1 gives
    // 0, hence 31.
    txtAlarmsMonthDay->setText(QString::number(day > kLastDay ? 1 : day < 1 ? kLastDay : day));
}

// Gives 0 while the box is empty, as it is before the first Show.
int RecurrenceFrame::MonthDay() const
{
    return txtAlarmsMonthDay->text().toInt();
}

} // namespace tarn
