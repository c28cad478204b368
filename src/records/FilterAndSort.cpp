/*
 * Changes the filter or the order of the recorded times by replacing strings that the shell holds,
 * then runs the query again. Both commands end in ShowTimes, which takes the whole query from the
 * shell, so a new order keeps the filter and a new filter keeps the order.
 */
#include "records/FilterAndSort.h"

#include "platform/controls/DataGrid.h"
#include "platform/controls/Modal.h"
#include "platform/controls/Prompts.h"
#include "records/frmFilter.h"
#include "ui/shared/Lists.h"

#include <QAction>

namespace tarn {
namespace {

QString SelectedField(const DataGrid& grid)
{
    const int column = grid.SelectedColumn();
    return column < 0 ? QString() : grid.Columns().at(static_cast<size_t>(column)).field;
}

// The prefixes are table aliases and must agree with the query that the order is put into.
// Employee is one joined expression, so that a descending order applies to both names. An unlisted
// field gives an empty string.
QString OrderFor(const QString& field)
{
    static const QHash<QString, QString> kOrders = {
        {"Employee", "e.LastName & ', ' & e.FirstName"},
        {"ClientName", "c.ClientName"},
        {"ProjectDescription", "p.ProjectDescription"},
        {"StartDate", "t.StartTime"},
        {"StartTask", "t.StartTime"},
        {"EndTask", "t.EndTime"},
        {"Billable", "t.Billable"},
    };
    return kOrders.value(field);
}

void ShowTimes(const Shell& shell, DataControl& times)
{
    const WaitCursor wait;
    SetRecordSource(times, shell.BilledTimesSource());
}

} // namespace

void mnuRecordFilter_Click(Shell& shell, DataGrid& grid, DataControl& times)
{
    // The action has toggled itself, but is to be checked only while there is a filter.
    QAction& action = shell.ActionOf(Command::Filter);
    action.setChecked(false);

    TimesFilter filter;
    // With a filter set, the dialog is skipped and the empty `filter` below clears both strings.
    // Cancelling the dialog leaves them as they were, empty for the grid, with the action
    // unchecked.
    if (shell.mBilledTimesFILTER.isEmpty()) {
        const bool shown = shell.CurrentTab() == Tab::RecordedTimes;
        frmFilter dialog(shown ? &times : nullptr, shown ? SelectedField(grid) : QString());
        if (!dialog.ShowModal())
            return;
        filter = dialog.Filter();
    }
    shell.mBilledTimesFILTER = filter.grid;
    shell.mReportFILTER = filter.report;
    action.setChecked(!filter.grid.isEmpty());
    ShowTimes(shell, times);
}

void mnuRecordSortSub_Click(Shell& shell, DataGrid& grid, DataControl& times, Command direction)
{
    if (grid.SelectedColumn() < 0) {
        Tell(Sign::Information, "Select column by which to sort.");
        return;
    }
    // StartDate sorted upwards gives " ORDER BY  t.StartTime ASC". A column without an order keeps
    // the former one, and the grid is merely read again.
    if (const QString order = OrderFor(SelectedField(grid)); !order.isEmpty())
        shell.mBilledTimesORDER =
            " ORDER BY  " + order + (direction == Command::SortAscending ? " ASC" : " DESC");
    ShowTimes(shell, times);
}

} // namespace tarn
