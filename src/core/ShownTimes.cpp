#include "core/ShownTimes.h"

#include "platform/db/Definitions.h"

namespace tarn {
namespace {

QString Parts(const QString& tasks)
{
    return "tblEmployee e, tblClient c, tblProject p, " + tasks + " ts";
}

// A Null names nothing, since it equals nothing.
QString PartsOf(const QString& time)
{
    return QString("e.EmployeeID = %1.EmployeeID AND c.ClientID = p.ClientID AND p.ClientID = %1.ClientID "
                   "AND p.ProjectID = %1.ProjectID AND ts.TaskID = %1.TaskID")
        .arg(time);
}

} // namespace

QString HasItsOwnKey(const QString& time)
{
    // The key is a row number, a whole number always, so a range test is the rule. It is tested as a value
    // (+ 0), so that the planner never reads the times in the order of their keys for it where an index of
    // the other conditions serves; joins and lookups still use the key itself.
    return u'(' + InRangeSql(time + ".TimeID + 0", FieldType::AutoNumber) + u')';
}

QString FromShownTimes()
{
    return "FROM tblTime t, " + Parts("tblTask") + " WHERE " + PartsOf("t") + " AND " + HasItsOwnKey("t");
}

QString HasItsParts(const QString& time, const QString& tasks)
{
    return "EXISTS (SELECT * FROM " + Parts(tasks) + " WHERE " + PartsOf(time) + ')';
}

QString IsShownTime(const QString& time, const QString& tasks)
{
    return u'(' + HasItsOwnKey(time) + " AND " + HasItsParts(time, tasks) + u')';
}

QString CanStand(const QString& time)
{
    // The stored form sorts as the moments do.
    return QString("(IsDate(%1.StartTime) AND IsDate(%1.EndTime) AND %1.StartTime <= %1.EndTime)").arg(time);
}

bool CanStand(const Value& start, const Value& end)
{
    return start.Is<DateTime>() && end.Is<DateTime>() && start.ToDateTime() <= end.ToDateTime();
}

} // namespace tarn
