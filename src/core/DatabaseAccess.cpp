// The shared procedures that work on the firm's database.
#include "core/Globals.h"
#include "core/libTarnwick.h"
#include "platform/db/Roster.h"
#include "platform/db/Structure.h"

namespace tarn {

Database OpenDatabase()
{
    return Database::Open(gDatabasePath);
}

int GetUserCount()
{
    return CountUsers(gDatabasePath);
}

qint64 GetNextID(const Database& database, const QString& table, const QString& column,
                 const QString& condition)
{
    // A number that another program stored beyond what the field can hold is no guide.
    const QString highest = QString("SELECT Max(%1) As MaxOf%1 FROM %2 WHERE Fits(%1)").arg(column, table) +
                            (condition.isEmpty() ? QString() : " AND (" + condition + u')');
    const qint64 next = database.Lookup(highest).ToInt() + 1;
    const FieldType type = Structure(database).Table(table).Field(column).type;
    const std::optional<NumberRange> range = RangeOf(type);
    if (range && next > range->highest)
        throw NoNumberLeft(table, type);
    return next;
}

QString GetFieldList(const Database& database, const QString& table)
{
    QStringList names;
    for (const FieldDef& field : Structure(database).Table(table).fields)
        names += field.name;
    return names.mid(1).join(", ");
}

QString EscapeQuotes(const QString& text)
{
    return QString(text).replace(u'\'', "' + '''' + '");
}

} // namespace tarn
