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
    const QString highest = QString("SELECT Max(%1) As MaxOf%1 FROM %2").arg(column, table);
    return database.Lookup(condition.isEmpty() ? highest : highest + " WHERE " + condition).ToInt() + 1;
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
