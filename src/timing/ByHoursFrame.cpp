/*
 * Takes a date and a number of hours and asks, through SaveRequested, for a timing to be saved.
 * The timing starts on that date at the time of day set in the options and ends the given hours
 * later. Both boxes pass on their changes as Changed, and IsComplete() tells whether the two hold
 * enough to save. The handlers for leaving a box tidy what was typed before it is used.
 */
#include "timing/ByHoursFrame.h"

#include "platform/controls/Events.h"
#include "platform/controls/Focus.h"
#include "platform/desktop/Region.h"
#include "timing/Centred.h"
#include "ui/shared/DateBox.h"
#include "ui/shared/TimeBox.h"
#include "ui/shared/Widgets.h"

namespace tarn {
namespace {

constexpr int kThird = FieldGrid::kColumns / 3;
constexpr int kHundredths = 3; // the caret's position after the point
constexpr int kSecondsPerHour = 3600;

QTime StartOfDay()
{
    // The options keep the time and its half of the day apart, so they are joined before parsing.
    const QString text = gManHoursStartTime + (gManHoursStartRange == Daytime::AM ? " AM" : " PM");
    const auto time = ParseTime(text);
    if (!time)
        throw Error(Error::TypeMismatch, "The start time in the options is not a time: " + text);
    return *time;
}

qint64 SecondsOf(QString hours)
{
    // The blanks left by the mask are removed first. Multiplying before dividing keeps the
    // fraction in whole-number arithmetic: 1.50 hours give 5400 seconds, where dividing first
    // would give 3600.
    return Currency::FromText(hours.remove(u' ')).value().Units() * kSecondsPerHour / Currency::kScale;
}

} // namespace

ByHoursFrame::ByHoursFrame()
    : QGroupBox("Manual Hours"),
      Form("frmMain"),
      cmdTimerHours(Make<QPushButton>("cmdTimerHours", "&Save")),
      mskTimerDateByHours(Make<DateBox>("mskTimerDateByHours")),
      mskTimerHoursByHours(Make<MaskedBox>("mskTimerHoursByHours", "##.##"))
{
    auto* fields = new FieldGrid;
    setLayout(Centred({fields}));
    fields->Add("Start Date", mskTimerDateByHours, kThird);
    fields->Add("Hours", mskTimerHoursByHours, kThird);
    fields->Add("", cmdTimerHours, kThird);

    connect(mskTimerDateByHours, &MaskedBox::Change, this, &ByHoursFrame::Changed);
    connect(mskTimerHoursByHours, &MaskedBox::Change, this, &ByHoursFrame::Changed);
    OnKeyDown(mskTimerHoursByHours, Handler(&ByHoursFrame::mskTimerHoursByHours_KeyDown));
    OnLostFocus(mskTimerHoursByHours, Handler(&ByHoursFrame::mskTimerHoursByHours_LostFocus));
    OnLostFocus(mskTimerDateByHours, Handler(&ByHoursFrame::mskTimerDateByHours_LostFocus));
    connect(cmdTimerHours, &QPushButton::clicked, this, Handler(&ByHoursFrame::cmdTimerHours_Click));
}

bool ByHoursFrame::IsComplete() const
{
    // The date counts only when it can be read as one, so cmdTimerHours_Click may dereference it
    // after this test.
    return !mskTimerHoursByHours->IsBlank() && mskTimerDateByHours->Date();
}

void ByHoursFrame::SetDate(QDate date)
{
    mskTimerDateByHours->SetDate(date);
}

bool ByHoursFrame::mskTimerHoursByHours_KeyDown(const QKeyEvent& key)
{
    // The keypad's decimal key gives a comma on some keyboards.
    if (key.text() != "." && key.text() != ",")
        return false;
    MaskedBox& box = *mskTimerHoursByHours;
    // With the caret at 1 in "5_.__", the point moves it to 3 and keeps the 5. In an empty box it
    // first puts in a zero, so that ".5" reads "_0.5_".
    if (box.Caret() < kHundredths) {
        // Typing over the selected whole hours replaces them: ".5" after "12.00" is half an hour.
        if (box.RawText().startsWith("__") || box.selectionLength() >= kHundredths)
            box.SetRawText("_0.__");
        box.setCursorPosition(kHundredths);
    }
    // The point is part of the mask, so the key is used up here wherever the caret stands.
    return true;
}

void ByHoursFrame::mskTimerHoursByHours_LostFocus()
{
    // A blank box stays blank; filled with zeros it would pass for complete.
    if (!mskTimerHoursByHours->IsBlank())
        mskTimerHoursByHours->SetRawText(CompleteDigitPairs(mskTimerHoursByHours->RawText()));
}

void ByHoursFrame::mskTimerDateByHours_LostFocus()
{
    // A date that cannot be completed is cleared, rather than left half typed.
    if (!mskTimerDateByHours->Complete())
        mskTimerDateByHours->Clear();
}

void ByHoursFrame::cmdTimerHours_Click()
{
    // The commit comes first, so that IsComplete() judges the boxes after the last edit has been
    // taken in.
    if (!CommitFocus(window()) || !IsComplete())
        return;
    const DateTime start(*mskTimerDateByHours->Date(), StartOfDay());
    // With a start of 9:00 AM, 2.50 hours add 9000 seconds and the timing ends at 11:30 AM.
    emit SaveRequested(start, start.AddSeconds(SecondsOf(mskTimerHoursByHours->DisplayedText())));
}

} // namespace tarn
