/*
 * Builds the page on which a report, its date range and its two check boxes are chosen, and hands
 * these choices over as plain values when asked. The list holds ReportIDs as keys, and the chosen
 * one is looked up again in dtaReports for the rest of its row. The filter text itself lives in
 * the shell; the Filtered box only says whether it is applied. On a network path the page offers
 * neither preview nor print, and leaves out the scan for unreadable amounts.
 */
#include "billing/reports/ReportsPage.h"

#include "billing/reports/WorkDatabase.h"
#include "core/Globals.h"
#include "core/libTarnwick.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/Events.h"
#include "platform/controls/KeyedList.h"
#include "platform/controls/OptionGroup.h"
#include "ui/shared/AmountsWarning.h"
#include "ui/shared/Lists.h"
#include "ui/shared/Widgets.h"

#include <QCheckBox>

namespace tarn {

ReportsPage::ReportsPage(Shell& shell)
    : Page(shell),
      dtaReports(*new DataControl("dtaReports", this)),
      optReportDates(new OptionGroup("optReportDates", DateRangeCaptions(), this)),
      chkReportFiltered(Make<QCheckBox>("chkReportFiltered", "Filtered")),
      chkReportBilledOnly(Make<QCheckBox>("chkReportBilledOnly", "Billable Only")),
      dblstReports(Make<ListBox>("dblstReports"))
{
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(MakeDatesFrame(), 1);
    layout->addWidget(MakeReportsFrame(), 3);
    // The options start on all dates before the click handler is connected, so building the page
    // tells nobody of a new range.
    ShowRange(DateRange::All);

    connect(optReportDates, &OptionGroup::Click, this, Handler(&ReportsPage::optReportDates_Click));
    OnEvent(chkReportFiltered, QEvent::MouseButtonRelease, Handler(&ReportsPage::chkReportFiltered_MouseUp));
    // The viewport is watched because a Qt item view gets its mouse events there and not on the
    // view itself.
    OnEvent(dblstReports->viewport(), QEvent::MouseButtonDblClick,
            Handler(&ReportsPage::dblstReports_DblClick));
}

QWidget* ReportsPage::MakeDatesFrame()
{
    QGroupBox* frame = MakeFrame("frameReports(0)", "Date Range");
    auto* options = new QVBoxLayout(frame);
    options->setSpacing(fontMetrics().height() * 2 / 3);
    optReportDates->AddTo(options);
    options->addStretch();
    return frame;
}

QWidget* ReportsPage::MakeReportsFrame()
{
    QGroupBox* frame = MakeFrame("frameReports(1)", "Reports");
    auto* layout = new QVBoxLayout(frame);
    auto* boxes = new QHBoxLayout;
    layout->addLayout(boxes);
    boxes->addWidget(chkReportFiltered);
    boxes->addStretch();
    boxes->addWidget(chkReportBilledOnly);
    chkReportBilledOnly->setLayoutDirection(Qt::RightToLeft); // the caption stands left of the box
    layout->addWidget(dblstReports);
    dblstReports->setAccessibleName("Reports");
    dblstReports->setSpacing(3);
    return frame;
}

void ReportsPage::Load()
{
    // Cleared before the query, so that a failed one leaves an empty list and not the old reports.
    dblstReports->Clear();
    if (!SetRecordSource(dtaReports, "SELECT * FROM tblReport"))
        return;
    for (Recordset row = dtaReports.Rows().Clone(); !row.Eof(); row.MoveNext())
        dblstReports->AddItem(row["ReportName"].ToText(), row["ReportID"].ToInt());
}

void ReportsPage::Unload()
{
    // Throws when the file cannot be deleted, for instance while something still holds it open.
    DeleteWorkDatabase();
}

std::vector<Command> ReportsPage::Commands() const
{
    // Enter and dblstReports_DblClick make the same test and must change with this one; otherwise
    // a double-click could ask for a preview that the page does not offer.
    if (IsNetworkPath(gAppPath))
        return {Command::Filter};
    return {Command::Filter, Command::Preview, Command::Print};
}

// The warning comes as the page is shown, before a report is chosen, so that the scan of the whole file that
// it takes delays no print.
void ReportsPage::Enter()
{
    if (!IsNetworkPath(gAppPath))
        WarnOfUnreadableAmounts("frmMain");
}

QWidget* ReportsPage::FirstField()
{
    return chkReportFiltered;
}

void ReportsPage::ShowFiltered(bool filtered)
{
    chkReportFiltered->setChecked(filtered);
}

void ReportsPage::ShowRange(DateRange range)
{
    // The flag is up only while the option is being set and falls back by itself, even after an
    // exception. A click raised by Select in that time is not passed on as the user's choice.
    const QScopedValueRollback syncing(mSyncingDateRange, true);
    optReportDates->Select(static_cast<int>(range));
}

std::optional<ListedReport> ReportsPage::ChosenReport()
{
    const auto id = dblstReports->SelectedKey();
    // The fields below are read from the row that FindFirst stops at, so the search has to come
    // first. Without a selection, or when the row is not found, there is no report.
    if (!id || !dtaReports.FindFirst("ReportID = ?", {*id}))
        return {};
    return ListedReport{*id, dtaReports.Field("ReportName").ToText(),
                        dtaReports.Field("ReportFileName").ToText(), dtaReports.Field("ReportType").ToText()};
}

TimeReportOptions ReportsPage::ChosenOptions() const
{
    TimeReportOptions options;
    // The position of an option is taken as the value of DateRange, here and in ShowRange, so
    // captions and enumerators must keep the same order.
    options.dates = static_cast<DateRange>(optReportDates->Selected());
    options.filter = mShell.mReportFILTER;
    options.filtered = chkReportFiltered->isChecked();
    options.billableOnly = chkReportBilledOnly->isChecked();
    return options;
}

void ReportsPage::optReportDates_Click(int index)
{
    const auto range = static_cast<DateRange>(index);
    // Between is not passed on, since it has no dates yet at the time of the click.
    if (!mSyncingDateRange && range != DateRange::Between)
        emit RangeChosen(range);
}

// A click runs the filter command in place of toggling the box; the space bar only toggles. It waits for the
// release, since a dialog opened on the press would leave the box stuck down.
bool ReportsPage::chkReportFiltered_MouseUp(QEvent&)
{
    // The box is not down when the mouse was dragged off it or another button was used. The
    // release then goes on to the box as usual.
    if (!chkReportFiltered->isDown())
        return false;
    chkReportFiltered->setDown(false);
    mShell.PressButton(Command::Filter);
    // The tick follows the filter that stands after the command, not the click: with an empty
    // filter the box ends up unticked. Returning true keeps the release from the box, which would
    // otherwise toggle as well.
    ShowFiltered(!mShell.mReportFILTER.isEmpty());
    return true;
}

bool ReportsPage::dblstReports_DblClick(QEvent&)
{
    if (!IsNetworkPath(gAppPath))
        mShell.PressButton(Command::Preview);
    return true;
}

} // namespace tarn
