// Makes a file's task numbers agree with those of the database that is about to import it.
#pragma once

#include <QString>

namespace tarn {

class Database;

// Each task whose TaskID stands for another text in the central database gets a new one, in the source, and
// its recorded and archived times follow it. A number that the central archive still names for a task deleted
// since counts as taken, and no task moves onto a number that the source's own times name. A task whose text
// its field cannot hold is not moved: it stays behind, and so do its times. One transaction.
void RenumberClashingTasks(Database& source, const QString& centralPath);

} // namespace tarn
