/*
 * Shows one timing in four display boxes beside the start and stop button. A running timing and a
 * finished entry share mStart and the same boxes, and mRunning alone tells them apart for
 * RunningSince. ShowEntry builds on ShowRunning, and that on ShowNothing, so each state starts
 * from empty boxes.
 */
#include "timing/TimedFrame.h"

#include "core/Hours.h"
#include "platform/desktop/Region.h"
#include "timing/Centred.h"
#include "ui/shared/Widgets.h"

namespace tarn {
namespace {

constexpr int kPictureSize = 80;
constexpr int kHalf = FieldGrid::kColumns / 2;

} // namespace

TimedFrame::TimedFrame()
    : QGroupBox("Timer"),
      sscmdTimer(MakePictureButton("sscmdTimer", "timer", "Start/Stop Timer", kPictureSize)),
      txtTimerStart(MakeDisplayBox("txtTimerStart")),
      txtTimerEnd(MakeDisplayBox("txtTimerEnd")),
      txtTimerDate(MakeDisplayBox("txtTimerDate")),
      txtTimerHours(MakeDisplayBox("txtTimerHours", Qt::AlignRight))
{
    SetBold(txtTimerHours);
    // The larger of the margins is taken from the width, and the height is set to the same value
    // to make the button square.
    const int side = sscmdTimer->sizeHint().width() + kPictureSize / 4;
    sscmdTimer->setFixedSize(side, side);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(sscmdTimer);
    layout->addSpacing(kPictureSize / 4);
    auto* boxes = new FieldGrid;
    layout->addLayout(Centred({boxes}), 1);
    boxes->Add("Start", txtTimerStart, kHalf);
    boxes->Add("End", txtTimerEnd, kHalf);
    boxes->Add("Date", txtTimerDate, kHalf);
    boxes->Add("Hours", txtTimerHours, kHalf);
}

void TimedFrame::ShowRunning(DateTime start)
{
    // Has to come first: it empties the end and hours of an earlier entry, but also sets mRunning
    // to false.
    ShowNothing();
    mStart = start;
    mRunning = true;
    txtTimerDate->setText(FormatPaddedDate(start.Date()));
    txtTimerStart->setText(FormatClock(start.Time()));
}

void TimedFrame::ShowEntry(DateTime start, DateTime end)
{
    // Sets mStart, from which CalculateTimedHours counts below. The running mark that comes with
    // it is taken back at once, so that RunningSince gives nothing for a finished entry.
    ShowRunning(start);
    mRunning = false;
    txtTimerEnd->setText(FormatClock(end.Time()));
    CalculateTimedHours(end);
}

void TimedFrame::ShowNothing()
{
    mRunning = false;
    for (QLineEdit* box : {txtTimerStart, txtTimerEnd, txtTimerDate, txtTimerHours})
        box->clear();
}

void TimedFrame::CalculateTimedHours(DateTime end)
{
    // Counts from mStart and not from the text of the start box, so ShowRunning must have set it
    // before.
    txtTimerHours->setText(FormatFixed(UnroundedHours(mStart, end)));
}

} // namespace tarn
