/*
 * Points gDatabasePath at the database in the data folder or in the working folder, where a
 * missing one is copied from the template.
 */
#include "core/DatabaseLocation.h"

#include "core/Globals.h"
#include "core/Settings.h"
#include "platform/db/Error.h"

#include <QCoreApplication>
#include <QDir>

namespace tarn {

bool UseDatabaseInDataDir()
{
    // The path is set even when the answer is false.
    gDatabasePath = DataDir() + u'/' + kDatabaseName;
    return QFile::exists(gDatabasePath);
}

bool MakeBlankDatabase(const QString& path)
{
    QFile blank(QCoreApplication::applicationDirPath() + u'/' + kTemplateName);
    if (!blank.exists())
        return false;
    // The copy is written beside its place and renamed, and never replaces a file.
    if (!blank.copy(path))
        throw Error(Error::IoFailure,
                    "Cannot create '" + path + "': " + blank.errorString().section(": ", -1));
    // The copy takes over the template's permissions, and a read-only template would otherwise
    // give a database that cannot be written.
    QFile::setPermissions(path, blank.permissions() | QFile::WriteOwner);
    return true;
}

bool UseDefaultDatabase()
{
    gDatabasePath = gAppPath + kDatabaseName;
    if (!QFile::exists(gDatabasePath) && !MakeBlankDatabase(gDatabasePath))
        return false;
    // Comes last, so that a failed copy leaves the data folder setting alone.
    SetDataDir(QDir::cleanPath(gAppPath));
    return true;
}

} // namespace tarn
