/*
 * Shows the recorded times of a chosen date range, with the hours of the current row, and offers
 * their editing, totalling and deletion. The query is kept in parts in the shell: Load sets them
 * all, ApplyRange replaces the dates, and Requery hands the combined source to dtaTimes. Its
 * Reposition signal then refreshes the record position and the hours. Enter lifts the deferral of
 * dtaTimes and Leave puts it back. The first Enter also reports times whose data is bad.
 */
#include "timing/TimesPage.h"

#include "core/ErrorLog.h"
#include "core/Globals.h"
#include "core/Hours.h"
#include "core/ShownTimes.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/DataGrid.h"
#include "platform/controls/Events.h"
#include "platform/controls/Modal.h"
#include "platform/controls/OptionGroup.h"
#include "platform/controls/Prompts.h"
#include "platform/desktop/Region.h"
#include "timing/RecordedTimes.h"
#include "timing/frmEdit.h"
#include "timing/frmTask.h"
#include "ui/shared/EditCommands.h"
#include "ui/shared/Lists.h"
#include "ui/shared/Widgets.h"

#include <QScrollBar>

#include <numeric>
#include <ranges>

namespace tarn {
namespace {

// The first name of each column is a field of the query. The query also supplies StartTime and
// EndTime, which ShowHours reads although no column here names them.
std::vector<GridColumn> TimesColumns()
{
    return {{"EmployeeID", "EmployeeID"},
            {"Employee", "Employee", 22},
            {"ClientID", "ClientID"},
            {"ClientName", "Client", 22},
            {"ProjectID", "ProjectID"},
            {"ProjectDescription", "Project", 20},
            {"TaskID", "TaskID"},
            {"TaskDescription", "TaskDescription"},
            {"TimeID", "TimeID"},
            {"StartDate", "Date", 11, Qt::AlignRight},
            {"StartTask", "Start", 10, Qt::AlignRight},
            {"EndTask", "End", 10, Qt::AlignRight},
            {"Billable", "Billable", 9, Qt::AlignHCenter}};
}

// What the warning says of some times, in the singular or the plural.
struct BadTimesText {
    // Each text holds one %1, which Name fills with the numbers of the times. The singular is used
    // for exactly one time.
    const char* one;
    const char* many;
};

const BadTimesText kUnreadableDates{
    "The recorded time numbered %1 has a start or end that is not a date.\r"
    "It is listed on Recorded Times without that date, and can be deleted there.",
    "The recorded times numbered %1 have a start or end that is not a date.\r"
    "They are listed on Recorded Times without those dates, and can be deleted there."};

const BadTimesText kNoStandingSpan{
    "The recorded time numbered %1 has no start or end, or ends before it starts.\r"
    "No invoice, total or report counts it; type its start and end again on Recorded Times, or delete it "
    "there.",
    "The recorded times numbered %1 have no start or end, or end before they start.\r"
    "No invoice, total or report counts them; type their starts and ends again on Recorded Times, or delete "
    "them there."};

// This text and the next are for times that the list does not show. ReportBadTimes gathers their
// numbers and offers to delete them, since the user cannot select them in the grid.
const BadTimesText kMissingParts{
    "The recorded time numbered %1 lacks its employee, client, project or task.\r"
    "It is not listed on Recorded Times, and no invoice, total or report counts it.",
    "The recorded times numbered %1 lack their employee, client, project or task.\r"
    "They are not listed on Recorded Times, and no invoice, total or report counts them."};

// The bounds are those of a signed 32-bit integer. The numbers are carried here as qint64, so that
// one beyond them can still be named and deleted.
const BadTimesText kOwnKeyTooLarge{
    "The recorded time numbered %1 has a number that a time cannot have: only -2147483648 to 2147483647 can "
    "be saved.\r"
    "It is not listed on Recorded Times, and no invoice, total or report counts it.",
    "The recorded times numbered %1 have numbers that a time cannot have: only -2147483648 to 2147483647 can "
    "be saved.\r"
    "They are not listed on Recorded Times, and no invoice, total or report counts them."};

QStringList Keys(const std::vector<qint64>& timeIds)
{
    QStringList keys;
    for (const qint64 timeId : timeIds)
        keys += QString::number(timeId);
    return keys;
}

// The log names every one of them; the message the first few.
void Name(QStringList& told, QStringList& logged, const std::vector<qint64>& timeIds,
          const BadTimesText& text)
{
    // Adding nothing matters here: ReportBadTimes takes an empty list of messages to mean that
    // there is nothing to report.
    if (timeIds.empty())
        return;
    const QString pattern = timeIds.size() == 1 ? text.one : text.many;
    told += pattern.arg(NamedKeys(Keys(timeIds)));
    logged += pattern.arg(NamedKeys(Keys(timeIds), true));
}

// Gives nothing in two cases: when no limits came back from the question, which passes silently,
// and when the end lies before the start, which the user is told.
std::optional<QString> AskForDatesCondition()
{
    const auto limits = AskForDateLimits();
    if (!limits)
        return {};
    // Both limits may be the same day, which gives 0 and passes. An end one day before the start
    // gives -1 and is refused.
    if (DaysBetween(limits->start, limits->end) < 0) {
        Tell(Sign::Critical, "End Date must follow Start Date.");
        return {};
    }
    return DatesCondition(*limits);
}

} // namespace

TimesPage::TimesPage(Shell& shell)
    : Page(shell),
      dtaTimes(new DataControl("dtaTimes", this)),
      optBilledTimes(new OptionGroup("optBilledTimes", DateRangeCaptions(), this)),
      tgrdTimes(Make<DataGrid>("tgrdTimes", *dtaTimes, TimesColumns())),
      txtRecordedHours(MakeDisplayBox("txtRecordedHours", Qt::AlignRight))
{
    LayOut();
    optBilledTimes->Select(static_cast<int>(mRange));
    // Stays so until the page is entered, so that Load can set the source while another tab is in
    // front.
    dtaTimes->SetDeferred(true);

    connect(optBilledTimes, &OptionGroup::idClicked, this, Handler(&TimesPage::optBilledTimes_MouseDown));
    connect(dtaTimes, &DataControl::Reposition, this, Handler(&TimesPage::dtaTimes_Reposition));
    // Old rows must not pass for those of a new range, nor may a later command find rows that nobody saw.
    connect(dtaTimes, &DataControl::OpenFailed, dtaTimes, &DataControl::Unbind);
    connect(tgrdTimes, &DataGrid::doubleClicked, this, Handler(&TimesPage::mnuEditTime_Click));
    OnContextMenu(tgrdTimes, Handler([this] { mShell.ShowPopup(Popup::Total); }));
    // Given as a function and not as a text, because the hint depends on how many rows there are
    // at the time.
    SetHint(tgrdTimes, [this] {
        return QString(dtaTimes->RecordCount() > 0 ? "Double click to edit, right click for total." : "");
    });
}

void TimesPage::LayOut()
{
    QGroupBox* frameBilledTimes = MakeFrame("frameBilledTimes", "Date Range");
    optBilledTimes->AddTo(new QHBoxLayout(frameBilledTimes));

    SetBold(txtRecordedHours);
    // The sample sets the room: five digits before the point and two after it.
    FitWidthTo(txtRecordedHours, "00000.00");
    txtRecordedHours->setAccessibleName("Hours");
    QGroupBox* frameRecordedHours = MakeFrame("frameRecordedHours", "Hours");
    (new QHBoxLayout(frameRecordedHours))->addWidget(txtRecordedHours);

    QGroupBox* frameRecordedTimes = MakeFrame("frameRecordedTimes", "Recorded Times");
    tgrdTimes->setAccessibleName(frameRecordedTimes->title());
    (new QVBoxLayout(frameRecordedTimes))->addWidget(tgrdTimes);

    auto* layout = new QGridLayout(this);
    layout->addWidget(frameBilledTimes, 0, 0);
    layout->addWidget(frameRecordedHours, 0, 1);
    layout->addWidget(frameRecordedTimes, 1, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(1, 1);
}

void TimesPage::Load()
{
    // These four parts are what BilledTimesSource works from, so they must be set before Requery.
    // Filter and dates start empty, which leaves the list unrestricted by either.
    mShell.mBilledTimesSQL = RecordedTimesQuery();
    mShell.mBilledTimesFILTER.clear();
    mShell.mBilledTimesDATES.clear();
    mShell.mBilledTimesORDER = kRecordedTimesOrder;
    Requery();
}

// The rounding may have changed, and the billing cycle that a range of cycles follows.
void TimesPage::ApplySettings()
{
    const bool ofCycles = mRange == DateRange::CurrentCycle || mRange == DateRange::PreviousCycle;
    // The condition is compared with the one in use, so that the list is queried again only if the
    // cycle's dates have really moved. Otherwise the rows stay, and just the hours are written
    // anew for a changed rounding.
    if (ofCycles && DatesCondition(mRange) != mShell.mBilledTimesDATES)
        ApplyRange(mRange, DatesCondition(mRange));
    else if (dtaTimes->IsOpen())
        ShowHours();
}

bool TimesPage::ViewNeedsPassword() const
{
    return gViewTimes;
}

bool TimesPage::EditNeedsPassword() const
{
    return gEditTimes;
}

std::vector<Command> TimesPage::Commands() const
{
    return {Command::Delete,        Command::Find,           Command::Filter,  Command::SelectAll,
            Command::SortAscending, Command::SortDescending, Command::EditTime};
}

void TimesPage::Enter()
{
    const WaitCursor wait;
    tgrdTimes->setFocus();
    DisableEditItems();
    // The list may be closed here, for instance after a failed opening has unbound it; entering
    // the page then tries again.
    if (!dtaTimes->IsOpen())
        Requery();
    dtaTimes->SetDeferred(false);
    // Called directly, because coming back to a list that is already open need not move its row,
    // and the position and hours must be shown all the same.
    dtaTimes_Reposition();
    // exchange returns the old value, so the report runs on the first entry and not again. The
    // flag is set before the report starts, so entering the page again while its question is open
    // does not start a second one.
    if (!std::exchange(mBadTimesChecked, true))
        ReportBadTimes();
}

void TimesPage::Leave()
{
    dtaTimes->SetDeferred(true);
}

QWidget* TimesPage::FirstField()
{
    return tgrdTimes;
}

void TimesPage::Requery()
{
    SetRecordSource(*dtaTimes, mShell.BilledTimesSource());
}

void TimesPage::RequeryAtPosition()
{
    // While another tab is in front, the rows are renewed without restoring a position.
    if (!IsCurrent()) {
        Requery();
        return;
    }
    // Both values are read before Requery, which replaces the rows they refer to.
    const int position = dtaTimes->AbsolutePosition();
    const int topRow = tgrdTimes->verticalScrollBar()->value();
    Requery();
    if (!dtaTimes->HasRow())
        return;
    // The list may have become shorter. At position 9 of 10 rows, with one row gone, the last
    // valid position is 8, and the clamp gives that. The test for a row above keeps the upper
    // bound from falling to -1.
    dtaTimes->MoveTo(std::clamp(position, 0, dtaTimes->RecordCount() - 1));
    // Comes after MoveTo, which may itself scroll the grid to the row.
    tgrdTimes->verticalScrollBar()->setValue(topRow);
}

void TimesPage::ChooseRange(DateRange range)
{
    // Between is passed over, since it means nothing without its two dates and no user is asked
    // for them here. Unlike a click on the options, this call does not emit RangeChosen, so a
    // range that is set from outside is not announced again.
    if (range != DateRange::Between)
        ApplyRange(range, DatesCondition(range));
}

void TimesPage::optBilledTimes_MouseDown(int index)
{
    const auto range = static_cast<DateRange>(index);
    // The click has already marked the new option. If the user then gives up the question for the
    // dates, the mark is back on the range whose rows are still shown.
    optBilledTimes->Select(static_cast<int>(mRange)); // until the new range is certain
    const auto condition = range == DateRange::Between ? AskForDatesCondition() : DatesCondition(range);
    // Tests whether there is a condition at all, not whether its text is empty: an empty one is
    // valid and sets no limit.
    if (!condition) {
        // The focus would otherwise stay on the option that was clicked but not taken.
        optBilledTimes->checkedButton()->setFocus();
        return;
    }
    ApplyRange(range, *condition);
    emit RangeChosen(range);
}

void TimesPage::ApplyRange(DateRange range, const QString& condition)
{
    const WaitCursor wait;
    // The range, its mark and the condition in the shell are changed together, before the query.
    // ApplySettings relies on this when it compares the range's dates with the stored condition.
    mRange = range;
    optBilledTimes->Select(static_cast<int>(range));
    mShell.mBilledTimesDATES = condition;
    Requery();
}

void TimesPage::dtaTimes_Reposition()
{
    // The shell has one display of the position for its pages, so a page in the background leaves
    // it alone.
    if (IsCurrent())
        mShell.ShowRecordPosition(*dtaTimes);
    ShowHours();
}

void TimesPage::ShowHours()
{
    // Emptied first, so that no hours of the previous row remain when there is no row or its times
    // cannot be used.
    txtRecordedHours->clear();
    if (!dtaTimes->HasRow())
        return;
    const Value start = dtaTimes->Field("StartTime");
    const Value end = dtaTimes->Field("EndTime");
    // CanStand has to be asked before the conversion, since a start or end may be missing or no
    // date at all.
    if (CanStand(start, end))
        txtRecordedHours->setText(GetRoundedHours(start.ToDateTime(), end.ToDateTime()));
}

// Told once, when the list is first seen, since the list itself goes on without those dates or those times.
// It is bad data, which another program wrote, and no fault of this one: a warning, and a line in the log for
// whoever looks into it later.
void TimesPage::ReportBadTimes()
{
    QStringList told;
    QStringList logged;
    Name(told, logged, TimesWithoutReadableDates(), kUnreadableDates);
    Name(told, logged, TimesWithoutAStandingSpan(), kNoStandingSpan);
    // Starts with the times that lack a part and is joined below by those whose own number is too
    // large. The first two groups are left out, because the list shows them and they can be
    // deleted there.
    std::vector<qint64> unlisted = TimesWithoutTheirParts();
    Name(told, logged, unlisted, kMissingParts);
    const std::vector<qint64> keyless = TimesWithoutTheirOwnKey();
    Name(told, logged, keyless, kOwnKeyTooLarge);
    // Joined only after both groups have been named, so that each is described by its own text.
    unlisted.insert(unlisted.end(), keyless.begin(), keyless.end());
    if (told.isEmpty())
        return;
    const QString text = told.join("\r\r");
    // Written before the user is asked anything, so the log has the full list of numbers whatever
    // the answer is.
    WriteToLog(Error::TypeMismatch, logged.join("\r\r"), FormName());
    if (unlisted.empty()) {
        Tell(Sign::Warning, text);
        return;
    }
    // The list cannot show them, so this is the one place where they can be deleted.
    const QString question =
        unlisted.size() == 1 ? "Do you wish to delete this time?" : "Do you wish to delete these times?";
    // No is the default answer, and MayEdit is reached only after a Yes.
    if (Ask(Sign::Warning, text + u'\r' + question, Answer::No) && MayEdit())
        DeleteWithoutTheirParts(unlisted);
}

// Only those that still lack a part: another workstation may have mended or deleted some meanwhile.
void TimesPage::DeleteWithoutTheirParts(const std::vector<qint64>& timeIds)
{
    std::vector<qint64> deleted;
    try {
        const WaitCursor wait;
        // Returns the numbers that were really deleted, which can be fewer than those asked for.
        // The log and the decision to query again go by this result.
        deleted = DeleteTimesWithoutTheirParts(timeIds);
    } catch (const Error& error) {
        // These two errors mean that the file may only be read, which is explained to the user.
        // Any other error is passed on to the caller.
        if (error.Number() != Error::ReadOnly && error.Number() != Error::PermissionDenied)
            throw;
        Tell(Sign::Warning, "Nothing was deleted, since you may only read this file.");
        return;
    }
    if (deleted.empty())
        return;
    WriteToLog(Error::TypeMismatch,
               "These recorded times, which lacked their employee, client, project or task or had a number "
               "that a time cannot have, were deleted: " +
                   Keys(deleted).join(", ") + '.',
               FormName());
    // Nothing counted them, so no other page changes.
    RequeryAtPosition();
}

void TimesPage::mnuEditTime_Click()
{
    if (!MayEdit() || !dtaTimes->HasRow())
        return;
    // The editor works on the rows of this list. They are queried again only when ShowModal
    // returns true, and the user then stays at the same place.
    frmEdit editor(dtaTimes->Rows());
    connect(&editor, &frmEdit::TasksChanged, this, &TimesPage::TasksChanged);
    if (editor.ShowModal())
        RequeryAtPosition();
}

void TimesPage::mnuEditTask_Click()
{
    frmTask tasks;
    // Handled while the dialog is still open, so the list behind it follows each change at once.
    connect(&tasks, &frmTask::TasksChanged, this, Handler([this] {
        RequeryAtPosition(); // a removed task takes its times with it
        emit TasksChanged();
    }));
    tasks.ShowModal();
}

void TimesPage::mnuEditSelectAll_Click()
{
    // The move comes first, since changing the current row may replace the selection.
    if (dtaTimes->RecordCount() > 0 && dtaTimes->MoveFirst())
        tgrdTimes->selectAll();
}

QString TimesPage::GetSelectedHours()
{
    // Without a row the answer is still a number in the usual format, not an empty text.
    if (!dtaTimes->HasRow())
        return FormatFixed({});
    const WaitCursor wait;
    // With nothing selected, the current row is selected and counted, so the user can see in the
    // grid what the total stands for.
    if (!tgrdTimes->selectionModel()->hasSelection())
        tgrdTimes->SelectRow(dtaTimes->AbsolutePosition());
    return FormatFixed(SumOfHours(dtaTimes->Rows(), tgrdTimes->SelectedRows()));
}

QString TimesPage::GetTotalHours()
{
    // Covers the whole list whatever is selected: three records give the rows 0, 1 and 2. An empty
    // list gives an empty sum.
    std::vector<int> all(static_cast<size_t>(dtaTimes->RecordCount()));
    std::iota(all.begin(), all.end(), 0);
    return FormatFixed(SumOfHours(dtaTimes->Rows(), all));
}

void TimesPage::TotalPopup_Click()
{
    // The figure is that of the selected rows; GetTotalHours is the one that covers the list.
    Tell(Sign::Information, GetSelectedHours(), "Total Hours");
}

void TimesPage::DeleteRecord()
{
    std::vector<int> rows = tgrdTimes->SelectedRows();
    // Without a selection the command applies to the current row.
    if (rows.empty())
        rows = {dtaTimes->AbsolutePosition()};
    // Taken before the question: stopping the timer from the tray meanwhile would shift the rows.
    const std::vector<qint64> timeIds = TimeIDsAt(dtaTimes->Rows(), rows);
    if (!ConfirmDelete(rows.size() > 1 ? "Are you sure you wish to delete these records?"
                                       : "Are you sure you wish to delete this record?"))
        return;

    const WaitCursor wait;
    DeleteTimes(timeIds);
    // Queries without going back to the old position, unlike the edit commands.
    Requery();
    // Announced because these times may have been counted elsewhere, whereas
    // DeleteWithoutTheirParts removes times that nothing counted and so sends no signal.
    emit RecordsAddedOrDeleted();
}

} // namespace tarn
