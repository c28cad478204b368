/*
 * Guards and runs the copy of the open database: MayCopyTo settles whether the target may be
 * replaced, and CopyDatabase then copies without asking again.
 */
#include "maintenance/CopyDatabase.h"

#include "core/ErrorLog.h"
#include "core/Globals.h"
#include "maintenance/Backup.h"
#include "maintenance/DatabaseFiles.h"
#include "maintenance/WithProgress.h"
#include "platform/controls/Prompts.h"
#include "platform/db/DataFile.h"

#include <QFile>

namespace tarn {

using namespace std::chrono_literals;

bool MayCopyTo(const QString& target, const QString& refusal)
{
    if (IsSameFile(target, gDatabasePath)) {
        Tell(Sign::Critical, refusal);
        return false;
    }
    if (!QFile::exists(target))
        return true;
    // Nothing that is no file can be replaced by a copy.
    RequireDataFile(target);
    if (!Ask(Sign::Warning, "The file: " + target + " already exists.  Do you wish to replace it?",
             Answer::No))
        return false;
    // A read-only target throws here instead of returning false, so callers must expect an Error
    // as well.
    RequireWritable(target);
    return true;
}

bool CopyDatabase(Shell& shell, const QString& target)
{
    // BackUpDatabase repeats the same-file and read-only checks, since the target may have changed
    // after the question.
    return Trap(kLibrarySource, [&] {
        WithProgress(shell, 200ms,
                     [&](const Progress& progress) { BackUpDatabase(gDatabasePath, target, progress); });
    });
}

} // namespace tarn
