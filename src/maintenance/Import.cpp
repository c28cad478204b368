#include "maintenance/Import.h"

#include "core/libTarnwick.h"
#include "maintenance/DatabaseFiles.h"
#include "maintenance/TaskRenumbering.h"
#include "platform/db/Structure.h"

#include <algorithm>

namespace tarn {
namespace {

const QStringList kTables = {"tblAlarm", "tblTask", "tblTime", "tblArchive"};

void RequireSameStructure(const Database& source, const Database& database)
{
    const auto alike = [](const FieldDef& one, const FieldDef& other) {
        return SameName(one.name, other.name) && one.type == other.type;
    };
    for (const QString& table : kTables) {
        if (!std::ranges::is_permutation(Structure(source).Table(table).fields,
                                         Structure(database).Table(table).fields, alike))
            throw Error(Error::TypeMismatch,
                        QString("The table '%1' of '%2' has another structure.").arg(table, source.Path()));
    }
}

QString Matches(const QString& field)
{
    return QString("(held.%1 = offered.%1 OR (held.%1 Is Null AND offered.%1 Is Null))").arg(field);
}

// One task can stand under two numbers, when it came in from two files; the work is still the same.
QString IsNotHeldIn(const QString& table)
{
    const QString sameTaskText =
        "EXISTS (SELECT * FROM tblTask AS one, tblTask AS other WHERE one.TaskID = held.TaskID "
        "AND other.TaskID = offered.TaskID AND one.TaskDescription = other.TaskDescription)";
    const QStringList same = {"held.StartTime = offered.StartTime",
                              Matches("EndTime"),
                              Matches("EmployeeID"),
                              Matches("ClientID"),
                              Matches("ProjectID"),
                              u'(' + Matches("TaskID") + " OR " + sameTaskText + u')'};
    return "NOT EXISTS (SELECT * FROM " + table + " AS held WHERE " + same.join(" AND ") + u')';
}

void CopyTimes(Database& database)
{
    // An archived time needs its number to come back, so no new row may take it.
    database.RaiseAutoNumber("tblTime", GetNextID(database, "tblArchive", "TimeID", {}));
    database.Execute(
        QString("INSERT INTO tblTime (%1) SELECT %1 FROM tblTimeOfSource AS offered "
                "WHERE TimeID Not In (SELECT TimeID FROM tblArchiveOfSource) AND %2 AND %3")
            .arg(GetFieldList(database, "tblTime"), IsNotHeldIn("tblTime"), IsNotHeldIn("tblArchive")));
}

} // namespace

void ImportDatabase(const QString& databasePath, const QString& sourcePath, const Progress& progress)
{
    if (IsSameFile(databasePath, sourcePath))
        throw Error(Error::InvalidArgument, "A database cannot be imported into itself.");
    Database database = Database::Open(databasePath);
    Database source = Database::Open(sourcePath);
    RequireWritable(sourcePath);
    RequireSameStructure(source, database);
    progress(0);

    // Begun before the renumbering, so that no other user can take one of the new task numbers meanwhile.
    Transaction transaction(database);
    RenumberClashingTasks(source, databasePath);

    for (const QString& table : kTables)
        database.LinkTable(table + "OfSource", sourcePath, table);
    database.Execute("INSERT INTO tblAlarm SELECT * FROM tblAlarmOfSource");
    progress(33);
    database.Execute("INSERT INTO tblTask SELECT * FROM tblTaskOfSource");
    progress(67);
    CopyTimes(database);
    transaction.Commit();
    progress(100);
}

} // namespace tarn
