// Merges the alarms, tasks and recorded times of another file into a database.
#pragma once

#include "maintenance/Progress.h"

#include <QString>

namespace tarn {

// The database gets everything or nothing. Rows that it refuses and times that it already holds are passed
// over. Clashing tasks are first renumbered in the source, which keeps the new numbers whatever follows.
// Returns the rows that stayed behind since a value of theirs is one that its field cannot hold, with the
// times of such tasks and the times that lack their employee, client, project or task, by table and key
// ("tblTask 5; tblTime 4, 9"); empty when there are none.
QString ImportDatabase(const QString& databasePath, const QString& sourcePath,
                       const Progress& progress = IgnoreProgress);

} // namespace tarn
