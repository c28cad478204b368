#include "maintenance/Import.h"

#include "core/ErrorLog.h"
#include "core/ShownTimes.h"
#include "core/libTarnwick.h"
#include "maintenance/DatabaseFiles.h"
#include "maintenance/TaskRenumbering.h"
#include "platform/db/Structure.h"

#include <algorithm>
#include <ranges>

namespace tarn {
namespace {

const QStringList kTables = {"tblAlarm", "tblTask", "tblTime", "tblArchive"};

// Whatever the source is, it is told as a file that cannot be imported, never as a fault of the program.
void RequireDataTables(const Database& source)
{
    const QStringList tables = Structure(source).TableNames();
    for (const QString& table : kTables) {
        if (!tables.contains(table, Qt::CaseInsensitive))
            throw Error(Error::NoSuchTable,
                        QString("The file '%1' is not a Tarnwick database: it has no table '%2'.")
                            .arg(source.Path(), table),
                        source.Path());
    }
}

void RequireSameStructure(const Database& source, const Database& database)
{
    RequireDataTables(source);
    const auto alike = [](const FieldDef& one, const FieldDef& other) {
        return SameName(one.name, other.name) && one.type == other.type;
    };
    for (const QString& table : kTables) {
        if (!std::ranges::is_permutation(Structure(source).Table(table).fields,
                                         Structure(database).Table(table).fields, alike))
            throw Error(Error::NotADatabase,
                        QString("The table '%1' of '%2' has another structure.").arg(table, source.Path()),
                        source.Path());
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

// Whether each value of a source row is one that the open file's field can hold, by the rule that the copy
// applies. The source's own sizes are no guide: another program may have declared them larger.
QString Fits(const Database& database, const QString& table, const QString& notCopied = {})
{
    QStringList fits;
    for (const FieldDef& field : Structure(database).Table(table).fields) {
        if (!SameName(field.name, notCopied))
            fits += QString("Fits([%1], [%2].[%1])").arg(field.name, table);
    }
    return u'(' + fits.join(" AND ") + u')';
}

// A time of a task that stays behind stays with it, even where the number means another task here.
QString TaskComesToo(const Database& database)
{
    return "(TaskID Is Null OR TaskID Not In (SELECT TaskID FROM tblTaskOfSource WHERE Not " +
           Fits(database, "tblTask") + "))";
}

// A time comes only where the list will show it: with its employee, project and client here, and its task
// here or among those that come. It comes under a new number, so its own does not matter.
const QString kPartsAreHere =
    u'(' + HasItsParts("offered") + " OR " + HasItsParts("offered", "tblTaskOfSource") + u')';

// The cheap condition comes first, so that the search for each time's twin is the last thing done.
QString OfferedTimes(const QString& condition)
{
    return "FROM tblTimeOfSource AS offered WHERE " + condition +
           " AND TimeID Not In (SELECT TimeID FROM tblArchiveOfSource) AND " + IsNotHeldIn("tblTime") +
           " AND " + IsNotHeldIn("tblArchive");
}

// Once the tasks are in, the same as kPartsAreHere for the copy, which refuses a time whose employee, project
// or task is missing, as every insert that skips refused rows does; what is left is the parts' being there at
// all and the project's client. Asked last, of the new times only: it is a search in another table.
const QString kPartsOfCopyAreHere =
    "offered.EmployeeID Is Not Null AND offered.ProjectID Is Not Null AND offered.TaskID Is Not Null";
const QString kClientIsHere = "EXISTS (SELECT * FROM tblClient AS c WHERE c.ClientID = offered.ClientID)";

void CopyTimes(Database& database)
{
    // An archived time needs its number to come back, so no new row may take it.
    database.RaiseAutoNumber("tblTime", GetNextID(database, "tblArchive", "TimeID", "Fits(TimeID)"));
    database.Execute(QString("INSERT INTO tblTime (%1) SELECT %1 ").arg(GetFieldList(database, "tblTime")) +
                     OfferedTimes(TaskComesToo(database) + " AND " + kPartsOfCopyAreHere) + " AND " +
                     kClientIsHere);
}

QStringList KeysOf(const std::vector<Values>& rows)
{
    QStringList keys;
    for (const Values& row : rows)
        keys += row[0].ToText();
    return keys;
}

// The rows that the copy will pass over since a value of theirs does not fit, the times of such tasks, and
// the times that lack a part.
RowsLeftBehind RowsThatStayBehind(const Database& database)
{
    const std::pair<QString, QString> rows[] = {
        {"tblAlarm", "SELECT " + KeyAsStored("AlarmID") + " FROM tblAlarmOfSource WHERE Not " +
                         Fits(database, "tblAlarm")},
        {"tblTask",
         "SELECT " + KeyAsStored("TaskID") + " FROM tblTaskOfSource WHERE Not " + Fits(database, "tblTask")},
        // A time comes in under a new number, so its own is no reason to stay.
        {"tblTime", "SELECT " + KeyAsStored("TimeID") + u' ' +
                        OfferedTimes("Not (" + Fits(database, "tblTime", "TimeID") + " AND " +
                                     TaskComesToo(database) + " AND " + kPartsAreHere + ")") +
                        " ORDER BY TimeID"},
    };
    RowsLeftBehind named;
    for (const auto& [table, selection] : rows)
        named.Add(table, KeysOf(database.Select(selection)));
    return named;
}

// Damage found while both files are read may lie in either, and the engine does not say in which.
[[noreturn]] void BlameTheDamagedFile(const Error& error, const QString& sourcePath)
{
    if (error.Number() == Error::Damaged && !Database::Open(sourcePath).PassesIntegrityCheck())
        throw Error(Error::Damaged, error.Description(), sourcePath);
    throw error;
}

} // namespace

RowsLeftBehind ImportDatabase(const QString& databasePath, const QString& sourcePath,
                              const Progress& progress)
{
    if (IsSameFile(databasePath, sourcePath))
        throw Error(Error::InvalidArgument, "A database cannot be imported into itself.");
    Database database = Database::Open(databasePath);
    Database source = Database::Open(sourcePath);
    RequireWritable(sourcePath);
    RequireSameStructure(source, database);
    const WholeFileInMemory inMemory(database);
    progress(0);

    try {
        // Begun before the renumbering, so that no other user can take one of the new task numbers meanwhile.
        Transaction transaction(database);
        RenumberClashingTasks(source, databasePath);

        for (const QString& table : kTables)
            database.LinkTable(table + "OfSource", sourcePath, table);
        const RowsLeftBehind leftBehind = RowsThatStayBehind(database);
        database.Execute("INSERT INTO tblAlarm SELECT * FROM tblAlarmOfSource");
        progress(33);
        database.Execute("INSERT INTO tblTask SELECT * FROM tblTaskOfSource");
        progress(67);
        CopyTimes(database);
        transaction.Commit();
        progress(100);
        return leftBehind;
    } catch (const Error& error) {
        BlameTheDamagedFile(error, sourcePath);
    }
}

} // namespace tarn
