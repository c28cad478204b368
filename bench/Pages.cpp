// What a user does on the pages, through the real window.
#include "Office.h"
#include "PlainSqlite.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/KeyedList.h"

#include <QApplication>
#include <QScrollBar>
#include <QTableView>

namespace tarn {
namespace {

constexpr int kEmployeeColumn = 1;
constexpr int kClientColumn = 3;
constexpr int kQuickRuns = 40;

// The yardstick "R" for most of the large firm's targets: one plain read of every recorded time
// with its names joined in, with no window involved.
void ReadJoinedList(Office&)
{
    PlainSqlite(gDatabasePath)
        .Run("SELECT t.TimeID, t.StartTime, t.EndTime, t.Billable, e.EmployeeID, e.LastName || ', ' || "
             "e.FirstName, "
             "c.ClientID, c.ClientName, p.ProjectID, p.ProjectDescription, k.TaskID, k.TaskDescription, "
             "t.Comments "
             "FROM tblTime t, tblEmployee e, tblClient c, tblProject p, tblTask k "
             "WHERE e.EmployeeID = t.EmployeeID AND c.ClientID = p.ClientID AND p.ClientID = t.ClientID "
             "AND p.ProjectID = t.ProjectID AND k.TaskID = t.TaskID ORDER BY t.StartTime");
}

// This and the next two functions return steps that run long after the call, so each captures its
// argument by value.
Step Showing(Tab tab)
{
    return [tab](Office& office) { office.GoTo(tab); };
}

Step Choosing(const char* menuItem)
{
    return [menuItem](Office&) { Menu(menuItem); };
}

Step WithColumn(int column)
{
    return [column](Office& office) {
        office.GoTo(Tab::RecordedTimes);
        Click("optBilledTimes(0)");
        ClickHeader("tgrdTimes", column);
    };
}

void RegisterTimer()
{
    // Moves to the next entry and wraps at the end, so that each run makes a real change: of five
    // entries, index 4 is followed by (4 + 1) % 5 = 0.
    const auto chooseEmployee = [](Office&) {
        auto& employees = Get<ComboBox>("cboTimerEmployees");
        employees.SetListIndex((employees.ListIndex() + 1) % employees.Count());
    };
    MeasureOnBothFirms("choose an employee", {.step = chooseEmployee, .runs = kQuickRuns});

    // The first click starts the timer and the clock then moves on five minutes, so that the timed
    // second click has a time of some length to save.
    const auto startTiming = [](Office& office) {
        Click("sscmdTimer");
        office.clock.Set(Now().AddMinutes(5));
    };
    MeasureOnBothFirms("save a time", {startTiming, [](Office&) { Click("sscmdTimer"); }, kQuickRuns});
}

void RegisterRecordedTimes()
{
    // A range chosen on the Reports tab is read when Recorded Times is next shown.
    for (const auto& [name, option] : {std::pair{"open All", 0}, {"open Today", 1}, {"open a cycle", 4}}) {
        // Option 2 is none of those measured. Choosing it first makes the second click a change
        // even when the run before left the same option chosen.
        const auto chooseRange = [option = option](Office& office) {
            office.GoTo(Tab::Reports);
            Click("optReportDates(2)");
            Click(QString("optReportDates(%1)").arg(option));
        };
        Measure(name, Firm::Large, {chooseRange, Showing(Tab::RecordedTimes)});
    }

    // Settling after every jump of 250 rows gets each position painted; otherwise only the last
    // one might be.
    const auto jump = [](Office&) {
        QScrollBar* bar = Get<QTableView>("tgrdTimes").verticalScrollBar();
        for (int row = 0; row < bar->maximum(); row += 250) {
            bar->setValue(row);
            Settle();
        }
    };
    Measure("jump through the list", Firm::Large, {Showing(Tab::RecordedTimes), jump, 1});
    Measure("Select All", Firm::Large, {WithColumn(kClientColumn), Choosing("mnuEditSelectAll")});

    // The expected total follows from the generated lengths, 10 + i % 47 minutes. 250000 times are
    // 5319 full turns of 47 * 33 = 1551 minutes and seven more times of 10 to 16, 91 minutes
    // together: 8249860 minutes, or 137497.67 hours. A change to the firm's size or lengths
    // changes this number.
    const auto selectAll = [](Office& office) {
        office.GoTo(Tab::RecordedTimes);
        Menu("mnuEditSelectAll");
        RightClick("tgrdTimes");
        // The firm's times last 10 to 56 minutes in turn.
        office.user.Reads("137497.67");
    };
    Measure("Total of all rows", Firm::Large, {selectAll, Choosing("TotalPopup")});
}

void RegisterSearching()
{
    Measure("sort", Firm::Large, {WithColumn(kEmployeeColumn), Choosing("mnuRecordSortSub(1)")});

    // The same menu item sets and removes the filter. One left from the run before is removed
    // here, or the timed step would remove it instead of filtering.
    const auto prepareFilter = [](Office& office) {
        if (IsChecked("mnuRecordFilter"))
            Menu("mnuRecordFilter");
        WithColumn(kClientColumn)(office);
        // Lays down beforehand what the user will do in the dialog, which opens only in the timed
        // step.
        office.user.WorksIn("frmFilter", [] {
            Click("optFilter(2)");
            Fill("cboFilterValue", "i");
            Click("cmdFilter(0)");
        });
    };
    Measure("filter", Firm::Large, {prepareFilter, Choosing("mnuRecordFilter")});

    // The large firm has employees 1 to 25, so the first one added gets number 26, and the time
    // with the highest number is given to him. No generated employee has a Z in the name, so the
    // search must pass all other rows. Later runs add further employees named Z, but no time
    // refers to them.
    const auto prepareFind = [](Office& office) {
        office.Sql("INSERT INTO tblEmployee (LastName) VALUES ('Z')");
        office.Sql("UPDATE tblTime SET EmployeeID = 26 WHERE TimeID = 250000");
        WithColumn(kEmployeeColumn)(office);
        office.user.WorksIn("frmFind", [] {
            Choose("cboMatch", "Any Part of Field");
            Fill("txtFind", "Z");
            Click("cmdFind(0)");
            Click("cmdFind(2)");
        });
    };
    Measure("find the last row", Firm::Large, {prepareFind, Choosing("mnuRecordFind")});
}

void RegisterMoves()
{
    for (const auto& [name, tab] : {std::pair{"next client", Tab::Clients},
                                    {"next employee", Tab::Employees},
                                    {"next invoice", Tab::Invoices},
                                    {"next payment", Tab::Payments}}) {
        // Goes back to the first record only when there is no next one, so that the timed move
        // always has somewhere to go.
        const auto rewind = [tab = tab](Office& office) {
            office.GoTo(tab);
            if (!IsEnabled("mnuRecordMove(2)"))
                Menu("mnuRecordMove(0)");
        };
        MeasureOnBothFirms(name, {rewind, Choosing("mnuRecordMove(2)"), kQuickRuns});
    }
}

// Starts the program anew for each run, so that no preview made by an earlier run is still around.
Step WithReport(int dateOption)
{
    return [dateOption](Office& office) {
        office.Start();
        office.GoTo(Tab::Reports);
        Click(QString("optReportDates(%1)").arg(dateOption));
        Choose("dblstReports", "Times by Client");
    };
}

void RegisterBilling()
{
    // Invoicing changes the database, so every run needs a fresh copy with the cycle still to be
    // billed.
    const auto prepareRun = [](Office& office) {
        office.Reopen();
        office.GoTo(Tab::Invoices);
        office.user.WorksIn("frmExclude", [] { Click("cmdExclude(0)"); });
    };
    Measure("invoice a cycle, with its preview", Firm::Large, {prepareRun, Choosing("mnuRecordAutoInvoice")});

    const auto showInvoice = [](Office& office) {
        office.Start();
        office.GoTo(Tab::Invoices);
    };
    Measure("preview an invoice", Firm::Large, {showInvoice, Choosing("mnuFilePrint(0)")});
    Measure("preview a cycle's times", Firm::Large, {WithReport(4), Choosing("mnuFilePrint(0)")});
    // Two runs in place of the usual five, as this step goes through all 250000 times.
    Measure("preview all times", Firm::Large, {WithReport(0), Choosing("mnuFilePrint(0)"), 2});
}

} // namespace

void RegisterPageBenchmarks()
{
    Measure("R", Firm::Large, {.step = ReadJoinedList});
    RegisterTimer();
    RegisterRecordedTimes();
    RegisterSearching();
    RegisterMoves();
    RegisterBilling();
}

} // namespace tarn
