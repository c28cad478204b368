// Merges the alarms, tasks and recorded times of another file into a database.
#pragma once

#include "core/ErrorLog.h"
#include "maintenance/Progress.h"

#include <QString>

namespace tarn {

// The database gets everything or nothing. Rows that it refuses and times that it already holds are passed
// over. Clashing tasks are first renumbered in the source, which keeps the new numbers whatever follows.
// Returns the rows that stayed behind since a value of theirs is one that the database's field cannot hold,
// with the times of such tasks and the times that lack their employee, client, project or task.
RowsLeftBehind ImportDatabase(const QString& databasePath, const QString& sourcePath,
                              const Progress& progress = IgnoreProgress);

} // namespace tarn
