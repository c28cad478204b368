/*
 * Keeps the work database in the working folder and fills it by a query that runs in the firm's
 * database but writes its result into the other file.
 */
#include "billing/reports/WorkDatabase.h"

#include "core/Globals.h"
#include "core/libTarnwick.h"
#include "platform/db/Literals.h"

#include <QFile>

namespace tarn {

QString WorkDatabasePath()
{
    return gAppPath + kWorkDatabaseName;
}

void DeleteWorkDatabase()
{
    QFile file(WorkDatabasePath());
    if (file.exists() && !file.remove())
        throw Error(Error::PermissionDenied,
                    QString("The file '%1' cannot be deleted: %2.").arg(file.fileName(), file.errorString()));
}

void ResetWorkDatabase()
{
    DeleteWorkDatabase();
    Database::Create(WorkDatabasePath(), Database::Use::Scratch);
}

qint64 MakeWorkTable(const WorkTable& table)
{
    ResetWorkDatabase();
    // Names, columns and source are pasted in as text, so values that vary, such as captions and
    // filters, belong in the parameters, where quotes in them do no harm.
    const QString statement =
        QString("SELECT %1 INTO %2 IN %3 FROM %4")
            .arg(table.columns, table.name, TextLiteral(WorkDatabasePath()), table.source);
    Database database = OpenDatabase();
    database.UseScratch(WorkDatabasePath());
    return database.ExecuteStrict(statement, table.parameters);
}

} // namespace tarn
