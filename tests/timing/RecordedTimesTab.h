// The running program with a small firm, for the tests of the Recorded Times tab and its dialogs.
#pragma once

#include "core/libTarnwick.h"
#include "platform/controls/DataGrid.h"
#include "support/window/RunningProgram.h"

namespace tarn {

class RecordedTimesTab : public RunningProgram {
protected:
    static constexpr int kEmployee = 1;
    static constexpr int kTimeID = 8;

    RecordedTimesTab() { AddSmallFirm(); }

    void Open()
    {
        ASSERT_TRUE(Start());
        GoTo(Tab::RecordedTimes);
    }

    static DataGrid& Grid() { return Get<DataGrid>("tgrdTimes"); }
    static QString Cell(int row, int column) { return Grid().model()->index(row, column).data().toString(); }
    static QString Position() { return Text("RecordCount"); }

    // The keys of the rows in the grid: "1 2 5".
    static QString Listed()
    {
        QStringList keys;
        for (int row = 0; row < Grid().model()->rowCount(); ++row)
            keys += Cell(row, kTimeID);
        return keys.join(u' ');
    }

    // The visible cells, joined by "|".
    static QString RowText(int row)
    {
        QStringList cells;
        for (int column = 0; column < Grid().model()->columnCount(); ++column) {
            if (!Grid().isColumnHidden(column))
                cells += Cell(row, column);
        }
        return cells.join(u'|');
    }

    // One a day from 1 November on, each from nine o'clock.
    void AddDailyTimes(int count, int minutes)
    {
        Database database = OpenDatabase();
        Transaction transaction(database);
        for (int day = 0; day < count; ++day) {
            const DateTime start = At("2026-11-01 09:00").AddDays(day);
            database.ExecuteStrict(
                "INSERT INTO tblTime (StartTime, EndTime, EmployeeID, ClientID, ProjectID, "
                "TaskID, Billable) VALUES (?, ?, 2, 2, 1, 1, True)",
                {start, start.AddMinutes(minutes)});
        }
        transaction.Commit();
    }
};

} // namespace tarn
