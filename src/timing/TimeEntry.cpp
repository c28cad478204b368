#include "timing/TimeEntry.h"

#include "core/libTarnwick.h"
#include "platform/desktop/Region.h"
#include "timing/TimerState.h"

namespace tarn {
namespace {

bool IsStartTaken(const Database& database, qint64 employee, DateTime start)
{
    return !database
                .Lookup("SELECT TimeID FROM tblTime WHERE EmployeeID = ? AND StartTime = ?",
                        {employee, start})
                .IsNull();
}

} // namespace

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
    for (size_t i = 0; i < keys.size(); ++i)
        condition += (i == 0 ? " WHERE " : " AND ") + NameOf(kChoices.at(i)) + "ID = ?";
    const auto rows = OpenDatabase().Select(
        QString("SELECT %1 FROM tblTime WHERE TimeID = (SELECT Max(TimeID) As MaxOfTimeID FROM tblTime%2)")
            .arg(fields, condition),
        keys);
    return rows.empty() ? Values() : rows.front();
}

} // namespace tarn
