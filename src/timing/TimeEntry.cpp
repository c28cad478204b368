/*
 * Records a time as one row of tblTime and looks rows up there again. InsertTime checks the start
 * and writes the row within one transaction, and either refuses a start that its employee already
 * has or moves the entry on. Both lookups pass through IsShownTime, so a row that the list hides
 * neither blocks a start nor turns up as the newest entry.
 */
#include "timing/TimeEntry.h"

#include "core/ShownTimes.h"
#include "core/libTarnwick.h"
#include "platform/desktop/Region.h"
#include "timing/TimerState.h"

namespace tarn {
namespace {

// A time that the list cannot show is counted nowhere, so it takes no start either.
bool IsStartTaken(const Database& database, qint64 employee, DateTime start)
{
    return !database
                .Lookup("SELECT TimeID FROM tblTime t WHERE t.EmployeeID = ? AND t.StartTime = ? AND " +
                            IsShownTime("t"),
                        {employee, start})
                .IsNull();
}

} // namespace

// Opens the database for this one question. The answer can be out of date a moment later, which is
// why InsertTime asks again inside its transaction.
bool IsStartTaken(qint64 employee, DateTime start)
{
    return IsStartTaken(OpenDatabase(), employee, start);
}

QString OutOfRangeMessage()
{
    return QString("A time can only be recorded from %1 to %2.")
        .arg(FormatDate(QDate(DateTime::kFirstYear, 1, 1)), FormatDate(QDate(DateTime::kLastYear, 12, 31)));
}

bool InsertTime(TimeEntry entry, TakenStart taken)
{
    Database database = OpenDatabase();
    Transaction transaction(database);
    // Start and end move together, so the length stays the same. With 09:00:00 and 09:00:01 taken,
    // an entry from 09:00:00 to 10:00:00 is written as 09:00:02 to 10:00:02.
    while (IsStartTaken(database, entry.employee, entry.start)) {
        if (taken == TakenStart::Refuse)
            return false;
        entry.start = entry.start.AddSeconds(1);
        entry.end = entry.end.AddSeconds(1);
    }
    database.ExecuteStrict(
        "INSERT INTO tblTime (StartTime, EndTime, EmployeeID, ClientID, ProjectID, TaskID, "
        "Billable, Workstation, Comments) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {entry.start, entry.end, entry.employee, entry.client, entry.project, entry.task, entry.billable,
         GetWorkstation(), entry.comments});
    transaction.Commit();
    return true;
}

Values NewestEntry(const QString& fields, const Values& keys)
{
    QString condition;
    // Keys are matched to kChoices by position: two keys give conditions on EmployeeID and
    // ClientID, in that order. A client's key cannot be given without the employee's before it,
    // and a fifth key would make at() throw.
    for (size_t i = 0; i < keys.size(); ++i)
        condition += " AND t." + NameOf(kChoices.at(i)) + "ID = ?";
    // Walked back from the newest along the index of the keys, to the first that the list shows.
    const auto rows =
        OpenDatabase().Select(QString("SELECT TOP 1 %1 FROM tblTime t WHERE %2%3 ORDER BY t.TimeID DESC")
                                  .arg(fields, IsShownTime("t"), condition),
                              keys);
    return rows.empty() ? Values() : rows.front();
}

} // namespace tarn
