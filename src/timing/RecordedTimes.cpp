/*
 * Builds the query behind the list of recorded times, and finds, sums and deletes its rows. The
 * query ends in an open condition, to which the date pieces and the searches for faulty times add
 * theirs with AND. Those searches split the faulty times by cause, and each leaves out what
 * another one reports. Deletions go through InChunks within a single transaction, so several
 * statements succeed or fail together.
 */
#include "timing/RecordedTimes.h"

#include "core/BillingCycle.h"
#include "core/ErrorLog.h"
#include "core/Hours.h"
#include "core/ShownTimes.h"
#include "core/libTarnwick.h"

#include <algorithm>
#include <functional>

namespace tarn {
namespace {

constexpr size_t kKeysPerStatement = 500;

// The criteria follow the column name directly, so they have to begin with an operator.
QString StartCondition(const QString& criteria)
{
    return " AND t.StartTime " + criteria;
}

QString DaysAgoCondition(int days)
{
    // DateDiff with 'd' counts the midnights between the two, not periods of 24 hours: at 00:10 a
    // time begun at 23:50 is already one day ago.
    return QString(" AND DateDiff('d', t.StartTime, Now()) = %1").arg(days);
}

// The keys as "4,9,12", a statement's worth at a time.
void InChunks(std::span<const qint64> timeIds, const std::function<void(const QString& keys)>& work)
{
    // 1200 keys make chunks that start at 0, 500 and 1000, the last with 200 keys. Without keys
    // the work is never called, so no empty IN () reaches the database.
    for (size_t first = 0; first < timeIds.size(); first += kKeysPerStatement) {
        QStringList keys;
        for (const qint64 key : timeIds.subspan(first, std::min(kKeysPerStatement, timeIds.size() - first)))
            keys += QString::number(key);
        work(keys.join(u','));
    }
}

// Only those that the list shows, since the user is told to mend or delete them there.
std::vector<qint64> ShownTimesWhere(const QString& condition)
{
    std::vector<qint64> timeIds;
    // Relies on TimeID being the first column of RecordedTimesQuery.
    for (const Values& row :
         OpenDatabase().Select(RecordedTimesQuery() + " AND " + condition + " ORDER BY t.TimeID"))
        timeIds.push_back(row[0].ToInt());
    return timeIds;
}

// Their keys as stored, also one beyond a Long, which reads as no number: the key of an AutoNumber is a row
// number, so its text is its digits.
std::vector<qint64> KeysOfTimes(const Database& database, const QString& from)
{
    std::vector<qint64> timeIds;
    for (const Values& row :
         database.Select("SELECT " + KeyAsStored("TimeID") + u' ' + from + " ORDER BY TimeID"))
        timeIds.push_back(row[0].ToText().toLongLong());
    return timeIds;
}

// The outer brackets are needed, since this text is placed after AND and after Not, which would
// otherwise bind to the first half of the OR alone. A missing date is not unreadable; it falls to
// TimesWithoutAStandingSpan.
const QString kUnreadableDate = "((t.StartTime Is Not Null AND Not IsDate(t.StartTime)) "
                                "OR (t.EndTime Is Not Null AND Not IsDate(t.EndTime)))";

} // namespace

QString RecordedTimesQuery()
{
    const QString date = gDatePart1 + gDateSep + gDatePart2 + gDateSep + "yyyy";
    // In Format, nn stands for the minutes, as m is the month.
    const QString clock = "h" + gTimeSep + "nn AM/PM";
    // Start and end come twice: formatted for display, and as stored for sorting and for counting
    // hours.
    return QString("SELECT t.TimeID, Format(t.StartTime,'%1') As StartDate, "
                   "Format(t.StartTime,'%2') As StartTask, Format(t.EndTime,'%2') AS EndTask, "
                   "t.StartTime, t.EndTime, t.Billable, "
                   "e.EmployeeID, e.LastName & ', ' & e.FirstName As Employee, c.ClientID, c.ClientName, "
                   "p.ProjectID, p.ProjectDescription, ts.TaskID, ts.TaskDescription, t.Comments ")
               .arg(date, clock) +
           FromShownTimes();
}

QString DatesCondition(DateRange range)
{
    switch (range) {
    case DateRange::Today:
        return DaysAgoCondition(0);
    case DateRange::Yesterday:
        return DaysAgoCondition(1);
    case DateRange::CurrentCycle:
        return StartCondition(GetCurrentCycleCriteria());
    case DateRange::PreviousCycle:
        return StartCondition(GetPreviousCycleCriteria());
    case DateRange::All:
    case DateRange::Between:
        break;
    }
    return {};
}

QString DatesCondition(const DateLimits& limits)
{
    return StartCondition(limits.Criteria());
}

std::vector<qint64> TimesWithoutReadableDates()
{
    return ShownTimesWhere(kUnreadableDate);
}

std::vector<qint64> TimesWithoutAStandingSpan()
{
    // The second condition keeps the two reports apart: a time with an unreadable end is named by
    // TimesWithoutReadableDates only.
    return ShownTimesWhere("Not " + CanStand("t") + " AND Not " + kUnreadableDate);
}

std::vector<qint64> TimesWithoutTheirParts()
{
    // Times without a key of their own are left to TimesWithoutTheirOwnKey, even if they lack a
    // part as well.
    return KeysOfTimes(OpenDatabase(), "FROM tblTime WHERE " + HasItsOwnKey("tblTime") + " AND Not " +
                                           HasItsParts("tblTime"));
}

std::vector<qint64> TimesWithoutTheirOwnKey()
{
    return KeysOfTimes(OpenDatabase(), "FROM tblTime WHERE Not " + HasItsOwnKey("tblTime"));
}

Currency SumOfHours(const Recordset& times, std::span<const int> positions)
{
    Currency total;
    times.ReadRows(positions, {"StartTime", "EndTime"}, [&](const Values& row) {
        // The test comes before the conversions, so a row without a usable start and end adds
        // nothing to the total.
        if (CanStand(row[0], row[1]))
            total += RoundedHours(row[0].ToDateTime(), row[1].ToDateTime());
    });
    return total;
}

std::vector<qint64> TimeIDsAt(const Recordset& times, std::span<const int> positions)
{
    std::vector<qint64> timeIds;
    times.ReadRows(positions, {"TimeID"}, [&](const Values& row) { timeIds.push_back(row[0].ToInt()); });
    return timeIds;
}

void DeleteTimes(std::span<const qint64> timeIds)
{
    Database database = OpenDatabase();
    Transaction transaction(database);
    InChunks(timeIds, [&](const QString& keys) {
        database.ExecuteStrict("DELETE FROM tblTime WHERE TimeID IN (" + keys + ")");
    });
    // One commit after the last chunk: 1200 keys take three statements, and a failure in the third
    // must not leave the first two deleted.
    transaction.Commit();
}

std::vector<qint64> DeleteTimesWithoutTheirParts(std::span<const qint64> timeIds)
{
    std::vector<qint64> deleted;
    Database database = OpenDatabase();
    Transaction transaction(database);
    InChunks(timeIds, [&](const QString& keys) {
        // The condition is tested again at the moment of deletion, so a time whose missing part
        // has come back since the keys were gathered is spared.
        const QString lacking =
            "FROM tblTime WHERE TimeID IN (" + keys + ") AND Not " + IsShownTime("tblTime");
        // The keys have to be read before the deletion, after which no row would answer. Both
        // statements share one text, so the keys returned are those of the rows deleted.
        std::ranges::copy(KeysOfTimes(database, lacking), std::back_inserter(deleted));
        database.ExecuteStrict("DELETE " + lacking);
    });
    transaction.Commit();
    return deleted;
}

} // namespace tarn
