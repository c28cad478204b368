/*
 * Holds the start and end of a time as two moments and shows each as a date and a clock. A spin
 * button leads to Spin, which works out the stepped moment, refuses it if it cannot be stored or
 * would pass the other side, and otherwise hands it to Show. The moments are what counts, and the
 * boxes are only their text, so Show is the one place that writes either.
 */
#include "timing/SteppedSpan.h"

#include "core/Globals.h"
#include "platform/controls/Prompts.h"
#include "platform/controls/Spinner.h"
#include "platform/desktop/Region.h"
#include "timing/TimeEntry.h"
#include "ui/shared/Widgets.h"

namespace tarn {

SteppedSpan::SteppedSpan(const QString& formName, FieldGrid& grid) : QObject(&grid), Form(formName)
{
    // The left spinner steps whichever part the date format shows first.
    const bool dayFirst = gDatePart1 == "d";
    for (const Which side : {kStart, kEnd}) {
        const QString name = side == kStart ? "Start" : "End";
        mSides[side].date = AddBox(grid, side, name + " Date", dayFirst ? Unit::Day : Unit::Month,
                                   dayFirst ? Unit::Month : Unit::Day);
        mSides[side].time = AddBox(grid, side, name + " Time", Unit::Hour, Unit::Minute);
    }
}

void SteppedSpan::Set(DateTime start, DateTime end)
{
    // A start of 9:05:40 is kept as 9:05:00. The order of the two is not tested here, and Changed
    // waits until both are in place.
    Show(kStart, start.AddSeconds(-start.Time().second()));
    Show(kEnd, end.AddSeconds(-end.Time().second()));
    emit Changed();
}

QStringList SteppedSpan::Texts() const
{
    QStringList texts;
    for (const Side& side : mSides)
        texts << side.date->text() << side.time->text();
    return texts;
}

DateTime SteppedSpan::Stepped(DateTime moment, Unit unit, int step)
{
    if (unit == Unit::Month)
        return moment.AddMonths(step);
    if (unit == Unit::Day)
        return moment.AddDays(step);
    // Hours are added as minutes to the whole moment, so a step from 23:30 leads to 00:30 on the
    // next day and the date box changes too.
    return moment.AddMinutes(unit == Unit::Hour ? step * 60 : step);
}

QLineEdit* SteppedSpan::AddBox(FieldGrid& grid, Which side, const QString& label, Unit left, Unit right)
{
    // In the order of Unit, whose values index this list.
    static const QStringList kUnitNames = {"Month", "Day", "Hour", "Minute"};
    // "Start Date" becomes "EditStartDate", the stem for the names of the box and its two
    // spinners.
    const QString name = "Edit" + QString(label).remove(u' ');
    const auto makeSpinner = [&](int index, Unit unit) {
        auto* spinner = Make<Spinner>(Indexed("spn" + name, index), kUnitNames[static_cast<int>(unit)]);
        connect(spinner, &Spinner::Spin, this,
                Handler([this, side, unit](int step) { Spin(side, unit, step); }));
        return spinner;
    };

    QLineEdit* box = MakeDisplayBox("txt" + name, Qt::AlignHCenter);
    box->setAccessibleName(label);
    FitWidthTo(box, "00/00/0000");
    grid.Add(label, {makeSpinner(0, left), box, makeSpinner(1, right)}, FieldGrid::kColumns / 4);
    return box;
}

void SteppedSpan::Spin(Which side, Unit unit, int step)
{
    const DateTime moment = Stepped(mSides[side].moment.ToDateTime(), unit, step);
    // Both tests come before Show, so a refused step leaves the moment and its boxes as they were.
    if (!moment.IsStorable()) {
        Tell(Sign::Warning, OutOfRangeMessage());
        return;
    }
    // Only a step towards the other side is tested, so that a span stored the wrong way round can be mended.
    if (side == kStart ? step > 0 && End() < moment : step < 0 && moment < Start()) {
        // The two may meet but not cross: with both at 9:00, the start may go to 8:59 but not to
        // 9:01.
        Tell(Sign::Critical, "End time may not be prior to start time.");
        return;
    }
    Show(side, moment);
    emit Changed();
}

void SteppedSpan::Show(Which side, DateTime moment)
{
    mSides[side].moment = moment;
    mSides[side].date->setText(FormatDate(moment.Date()));
    mSides[side].time->setText(FormatClock(moment.Time()));
}

} // namespace tarn
