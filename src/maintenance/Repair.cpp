#include "maintenance/Repair.h"

#include "core/libTarnwick.h"
#include "core/libVersion.h"
#include "maintenance/DatabaseFiles.h"
#include "platform/db/Database.h"
#include "platform/db/Roster.h"

#include <QDir>

namespace tarn {
namespace {

// Beside the file itself, since a link to it may lie on another volume.
QString WorkFileOf(const QString& databasePath)
{
    const QString name = DropRight(QFileInfo(databasePath).fileName(), 3) + "tdb";
    return QFileInfo(RealPath(databasePath)).dir().filePath(name);
}

void WriteSoundCopy(const Database& database, const QString& path, const std::function<void()>& compacting)
{
    const bool sound = database.PassesIntegrityCheck();
    compacting();
    if (sound) {
        database.CopyTo(path);
        return;
    }
    database.RebuildInto(path);
    if (!Database::Open(path).PassesIntegrityCheck())
        throw Error(Error::Damaged, "The database is damaged.");
}

} // namespace

void RepairDatabase(const QString& databasePath, const std::function<void()>& compacting)
{
    const QString path = RealPath(databasePath);
    RequireWritable(path);
    const ExclusiveUse alone(path);
    RequireOwnDatabase(Database::Open(path));
    const QString workFile = WorkFileOf(databasePath);
    if (QFile::exists(workFile))
        throw Error(Error::FileExists, QString("The file '%1' already exists.").arg(workFile));

    // The work file gets its name only when it is complete, so that a crash does not block the next repair.
    const DraftFile draft(workFile);
    WriteSoundCopy(Database::Open(path), draft.Path(), compacting);
    PrepareSuccession(draft.Path(), path);
    RenameFile(draft.Path(), workFile);
    RenameFile(workFile, path);
    SyncFolderOf(path);
}

} // namespace tarn
