// Merges the alarms, tasks and recorded times of another file into a database.
#pragma once

#include "maintenance/Progress.h"

#include <QString>

namespace tarn {

// The database gets everything or nothing. Rows that it refuses and times that it already holds are passed
// over. Clashing tasks are first renumbered in the source, which keeps the new numbers whatever follows.
void ImportDatabase(const QString& databasePath, const QString& sourcePath,
                    const Progress& progress = IgnoreProgress);

} // namespace tarn
