/*
 * Builds the snapshot in a draft beside the target and renames it into place last, so that a
 * failure during the copy leaves an earlier backup untouched.
 */
#include "maintenance/Backup.h"

#include "maintenance/DatabaseFiles.h"
#include "platform/db/Database.h"
#include "platform/db/Roster.h"

#include <QFile>

namespace tarn {

void BackUpDatabase(const QString& databasePath, const QString& targetPath, const Progress& progress)
{
    if (IsSameFile(databasePath, targetPath))
        throw Error(Error::InvalidArgument, "A database cannot be copied onto itself.");
    progress(0);

    // With links followed, the rename replaces the file that a link points to, not the link.
    const QString target = RealPath(targetPath);
    std::optional<ExclusiveUse> alone;
    if (QFile::exists(target)) {
        RequireWritable(target);
        alone.emplace(target);
    }
    const Database database = Database::Open(databasePath);
    const DraftFile draft(target);
    progress(10);

    database.CopyTo(draft.Path());
    progress(90);

    PrepareSuccession(draft.Path(), target);
    RenameFile(draft.Path(), target);
    SyncFolderOf(target);
    progress(100);
}

} // namespace tarn
