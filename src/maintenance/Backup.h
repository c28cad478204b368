// The copy of a whole database that Backup and Export make.
#pragma once

#include "maintenance/Progress.h"

#include <QString>

namespace tarn {

// Writes one consistent snapshot. A file at the target is replaced only by a complete copy, and never when it
// is the database itself, read-only or in use.
void BackUpDatabase(const QString& databasePath, const QString& targetPath,
                    const Progress& progress = IgnoreProgress);

} // namespace tarn
