/*
 * Lets the user enter a start and an end as date, time and half of the day, and turns a pair in
 * the right order into hours. Leaving a box or clicking an option names the control that has to
 * give way and hands it to CheckDate, which compares the two sides and then recounts. The hours
 * box also holds the state of the frame: it is blank unless both moments are known and in order,
 * its text raises Changed, and saving depends on it. Side 0 is the start and side 1 the end, so 1
 * - index is the other one.
 */
#include "timing/ByTimesFrame.h"

#include "core/Hours.h"
#include "platform/controls/Focus.h"
#include "platform/controls/OptionGroup.h"
#include "platform/controls/Prompts.h"
#include "platform/desktop/Region.h"
#include "timing/Centred.h"
#include "ui/shared/DateBox.h"
#include "ui/shared/TimeBox.h"
#include "ui/shared/Widgets.h"

namespace tarn {
namespace {

constexpr int kThird = FieldGrid::kColumns / 3;
constexpr int kAM = static_cast<int>(Daytime::AM);
constexpr int kPM = static_cast<int>(Daytime::PM);

} // namespace

Daytime ByTimesFrame::Side::Half() const
{
    return static_cast<Daytime>(daytime->Selected());
}

// The blocker holds back the group's Click, whose handler would run CheckDate again from within a
// check.
void ByTimesFrame::Side::SelectQuietly(QAbstractButton* option) const
{
    const QSignalBlocker quiet(daytime);
    option->setChecked(true);
}

void ByTimesFrame::Side::SwitchToPM() const
{
    SelectQuietly(daytime->Option(kPM));
    daytime->Option(kPM)->setFocus();
}

// Nothing until both the date and the time can be read. The clock needs the selected half, since
// 9:00 alone could be morning or evening.
std::optional<DateTime> ByTimesFrame::Side::Moment() const
{
    const auto day = date->Date();
    const auto clock = time->Time(Half());
    return day && clock ? std::optional(DateTime(*day, *clock)) : std::nullopt;
}

ByTimesFrame::ByTimesFrame()
    : QGroupBox("Manual Times"),
      Form("frmMain"),
      cmdTimerTimes(Make<QPushButton>("cmdTimerTimes", "&Save")),
      txtTimerTimesHours(MakeDisplayBox("txtTimerTimesHours", Qt::AlignRight))
{
    SetBold(txtTimerTimesHours);
    auto* fields = new FieldGrid;
    setLayout(Centred({fields}));
    AddSide(*fields, 0, "Start");
    AddSide(*fields, 1, "End");
    fields->Add("Hours", txtTimerTimesHours, kThird);
    fields->Add("", cmdTimerTimes, kThird);

    // Changed follows the text of the hours, so an edit that leaves them blank or the same raises
    // nothing.
    connect(txtTimerTimesHours, &QLineEdit::textChanged, this, &ByTimesFrame::Changed);
    connect(cmdTimerTimes, &QPushButton::clicked, this, Handler(&ByTimesFrame::cmdTimerTimes_Click));
}

void ByTimesFrame::AddSide(FieldGrid& fields, int index, const QString& name)
{
    Side& side = mSides.at(index);
    side.date = Make<DateBox>(Indexed("mskTimerDate", index));
    side.time = Make<TimeBox>(Indexed("mskTimerTime", index));
    side.daytime = new OptionGroup("optTimerDaytime" + name, {"AM", "PM"}, this);
    // The half is selected before Click is connected below: a check at this point would reach for
    // the boxes of the end while the start is still being built.
    side.daytime->Select(index == 0 ? kAM : kPM);

    // A parent of their own keeps the arrow keys within the pair.
    auto* options = new QWidget;
    auto* row = new QHBoxLayout(options);
    row->setContentsMargins({});
    side.daytime->AddTo(row);
    row->addStretch();

    fields.Add(name + " Date", side.date, kThird);
    fields.Add(name + " Time", side.time, kThird);
    fields.Add("", options, kThird);

    OnLostFocus(side.date, Handler([this, index] { mskTimerDate_LostFocus(index); }));
    OnLostFocus(side.time, Handler([this, index] { mskTimerTime_LostFocus(index); }));
    // The control that gives way is the other option of the same side, so a refused click is
    // undone: with option 1 clicked, option 0 is selected again.
    connect(side.daytime, &OptionGroup::Click, this,
            Handler([this, &side](int option) { CheckDate(side.daytime->Option(1 - option)); }));
}

bool ByTimesFrame::HasHours() const
{
    return !txtTimerTimesHours->text().isEmpty();
}

void ByTimesFrame::ResetEnd()
{
    mEnd.time->Clear();
    mEnd.daytime->Select(static_cast<int>(gManTimesEndRange));
    txtTimerTimesHours->clear();
}

void ByTimesFrame::mskTimerDate_LostFocus(int index)
{
    DateBox* box = mSides.at(index).date;
    if (!box->Complete()) {
        box->Clear();
        return;
    }
    CheckDate(mSides.at(1 - index).date);
    // A blank end date takes over the start date, so a span within one day needs its date only
    // once. An end date that is already there stays.
    if (box == mStart.date && mEnd.date->IsBlank())
        mEnd.date->SetRawText(box->RawText());
}

void ByTimesFrame::mskTimerTime_LostFocus(int index)
{
    const Side& side = mSides.at(index);
    if (side.time->IsBlank()) {
        txtTimerTimesHours->clear();
        return;
    }
    if (side.time->Complete())
        side.SwitchToPM();
    if (side.time->Check(side.Half()))
        CheckDate(mSides.at(1 - index).time);
}

void ByTimesFrame::CheckDate(QWidget* control)
{
    const auto firstDay = mStart.date->Date();
    const auto lastDay = mEnd.date->Date();
    // The days are compared on their own first, so a reversed pair is caught even while a time is
    // missing. Equal days go on to the comparison of the full moments.
    if (firstDay && lastDay && *lastDay < *firstDay) {
        GiveWay(control);
        // Takes the focus back from the emptied end date. When the start date was the one left,
        // mskTimerDate_LostFocus fills the end date from it, and entry goes on at the start time.
        if (control == mEnd.date)
            mStart.time->setFocus();
    } else if (mStart.Moment() && mEnd.Moment()) {
        // Has to come before the comparison: 12:30 AM is half past midnight, which lies before a
        // start at 9:00 AM and would be refused.
        if (EndsAtNoon()) {
            mEnd.SwitchToPM();
        } else if (mEnd.Moment() < mStart.Moment()) {
            Tell(Sign::Critical, "End Time may not be prior to Start Time.");
            GiveWay(control);
        }
    }
    // Runs after each outcome, so a box emptied by GiveWay also blanks the hours.
    CalcuateManualHours();
}

// From nine in the morning "until 12:30" means half past noon, though AM is still selected.
bool ByTimesFrame::EndsAtNoon() const
{
    // A start in the twelve o'clock hour is left alone, because 12:15 AM to 12:30 AM is a real
    // span just after midnight.
    const auto isTwelve = [](const Side& side) { return side.time->RawText().startsWith("12"); };
    return mStart.date->Date() == mEnd.date->Date() && !isTwelve(mStart) && isTwelve(mEnd) &&
           mStart.Half() == Daytime::AM && mEnd.Half() == Daytime::AM;
}

void ByTimesFrame::GiveWay(QWidget* control)
{
    if (auto* box = qobject_cast<MaskedBox*>(control))
        box->Clear();
    else if (auto* option = qobject_cast<QAbstractButton*>(control))
        (option->group() == mStart.daytime ? mStart : mEnd).SelectQuietly(option);
    control->setFocus();
}

void ByTimesFrame::CalcuateManualHours()
{
    const auto start = mStart.Moment();
    const auto end = mEnd.Moment();
    // Equal moments count as consistent and give zero hours, which is still a text and not a
    // blank.
    const bool consistent = start && end && *start <= *end;
    txtTimerTimesHours->setText(consistent ? FormatFixed(UnroundedHours(*start, *end)) : QString());
}

void ByTimesFrame::cmdTimerTimes_Click()
{
    // The access key leaves the focus in the box that is being typed in.
    if (!CommitFocus(window()))
        return;
    // The recount makes HasHours speak for the boxes as they are now. A text there means that both
    // moments exist, which the dereferences in the signal rely on.
    CalcuateManualHours();
    if (HasHours())
        emit SaveRequested(*mStart.Moment(), *mEnd.Moment());
}

} // namespace tarn
