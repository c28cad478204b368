#include "maintenance/Archive.h"

#include "core/ErrorLog.h"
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

RowsLeftBehind MoveTimes(const QString& databasePath, const QString& source, const QString& target,
                         const QString& dayCondition, QDate day)
{
    const Values date{DateTime(day)};
    const QString due = " FROM " + source + " WHERE " + dayCondition;
    const QString there =
        QString("EXISTS (SELECT * FROM %1 WHERE %1.TimeID = %2.TimeID)").arg(target, source);
    const QString inTarget = " AND " + there;

    Database database = Database::Open(databasePath);
    Transaction transaction(database);
    const std::vector<Values> taken =
        database.Select("SELECT TimeID" + due + inTarget + " ORDER BY TimeID", date);
    database.Execute("INSERT INTO " + target + " SELECT *" + due, date);
    // Only what has just arrived in the target may leave the source.
    for (const QString& gap : GapsAround(taken))
        database.ExecuteStrict("DELETE" + due + inTarget + gap, date);
    // Whatever is due and still here stayed behind: the target refused it, or holds its number already. So
    // did a time without a readable start, which no date reaches. Asked once the moved rows have left, so
    // that fewer are read.
    QStringList refused;
    for (const Values& row :
         database.Select("SELECT " + KeyAsStored("TimeID") + " FROM " + source + " WHERE (" + dayCondition +
                             ") OR Not IsDate(StartTime) ORDER BY TimeID",
                         date))
        refused += row[0].ToText();
    transaction.Commit();
    RowsLeftBehind left;
    left.Add(source, refused);
    return left;
}

} // namespace

RowsLeftBehind ArchiveTimes(const QString& databasePath, QDate through)
{
    return MoveTimes(databasePath, "tblTime", "tblArchive", "DateDiff('d', StartTime, ?) >= 0", through);
}

RowsLeftBehind RestoreTimes(const QString& databasePath, QDate from)
{
    return MoveTimes(databasePath, "tblArchive", "tblTime", "DateDiff('d', StartTime, ?) <= 0", from);
}

} // namespace tarn
