/*
 * Keeps a time of day as the text of a display box and lets two spinners step it. That text is the
 * one place where the time is held, so Time must be able to parse what SetTime has formatted. Both
 * spinners end in spnAlarmTime_Spin, which counts in minutes.
 */
#include "alarms/TimeStepper.h"

#include "platform/controls/Spinner.h"
#include "platform/desktop/Clock.h"
#include "platform/desktop/Region.h"
#include "ui/shared/Widgets.h"

namespace tarn {

TimeStepper::TimeStepper()
    : Form("frmMain"),
      txtAlarmTime(MakeDisplayBox("txtAlarmTime", Qt::AlignRight)),
      spnAlarmTime{Make<Spinner>(Indexed("spnAlarmTime", 0), "Hours"),
                   Make<Spinner>(Indexed("spnAlarmTime", 1), "Minutes")}
{
    txtAlarmTime->setAccessibleName("Time");
    FitWidthTo(txtAlarmTime, "00:00 AM");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->addWidget(spnAlarmTime[0]);
    row->addWidget(txtAlarmTime);
    row->addWidget(spnAlarmTime[1]);
    row->addStretch();

    // A step of the hours is passed on as 60 minutes.
    connect(spnAlarmTime[0], &Spinner::Spin, this,
            Handler([this](int step) { spnAlarmTime_Spin(60 * step); }));
    connect(spnAlarmTime[1], &Spinner::Spin, this, Handler(&TimeStepper::spnAlarmTime_Spin));
}

std::optional<QTime> TimeStepper::Time() const
{
    return ParseTime(txtAlarmTime->text());
}

void TimeStepper::SetTime(std::optional<QTime> time)
{
    txtAlarmTime->setText(time ? FormatClock(*time) : QString());
}

void TimeStepper::EnableSpinners(bool enabled)
{
    for (Spinner* spinner : spnAlarmTime)
        spinner->setEnabled(enabled);
}

// An alarm that was never saved, because the program ended unexpectedly, has no time to step from.
void TimeStepper::spnAlarmTime_Spin(int minutes)
{
    // QTime wraps at midnight: 23:30 and one hour give 00:30. A step of the minutes carries into
    // the hour, as from 10:59 to 11:00.
    SetTime(Time().value_or(Now().Time()).addSecs(60 * minutes));
}

} // namespace tarn
