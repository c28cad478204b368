#include "maintenance/Archive.h"

#include "platform/db/Database.h"

namespace tarn {
namespace {

// Conditions that together cover every TimeID but these, which are in ascending order.
QStringList GapsAround(const std::vector<Values>& keys)
{
    QStringList gaps{QString()};
    for (const Values& key : keys) {
        gaps.last() += QString(" AND TimeID < %1").arg(key[0].ToInt());
        gaps += QString(" AND TimeID > %1").arg(key[0].ToInt());
    }
    return gaps;
}

void MoveTimes(const QString& databasePath, const QString& source, const QString& target,
               const QString& dayCondition, QDate day)
{
    const Values date{DateTime(day)};
    const QString due = " FROM " + source + " WHERE " + dayCondition;
    const QString inTarget =
        QString(" AND EXISTS (SELECT * FROM %1 WHERE %1.TimeID = %2.TimeID)").arg(target, source);

    Database database = Database::Open(databasePath);
    Transaction transaction(database);
    const std::vector<Values> taken =
        database.Select("SELECT TimeID" + due + inTarget + " ORDER BY TimeID", date);
    database.Execute("INSERT INTO " + target + " SELECT *" + due, date);
    // Only what has just arrived in the target may leave the source.
    for (const QString& gap : GapsAround(taken))
        database.ExecuteStrict("DELETE" + due + inTarget + gap, date);
    transaction.Commit();
}

} // namespace

void ArchiveTimes(const QString& databasePath, QDate through)
{
    MoveTimes(databasePath, "tblTime", "tblArchive", "DateDiff('d', StartTime, ?) >= 0", through);
}

void RestoreTimes(const QString& databasePath, QDate from)
{
    MoveTimes(databasePath, "tblArchive", "tblTime", "DateDiff('d', StartTime, ?) <= 0", from);
}

} // namespace tarn
