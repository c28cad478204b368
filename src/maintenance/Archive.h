// Moves recorded times into the archive and back. A move is one transaction and keeps every TimeID. A row
// stays where it is when the other table already has its TimeID, or refuses it.
#pragma once

#include "core/ErrorLog.h"

#include <QDate>

namespace tarn {

// Both return the times that the other table refused, such as one with a value that its field cannot hold,
// or, into the recorded times, one whose employee, project or task is gone.
// The times that started on that day or earlier.
RowsLeftBehind ArchiveTimes(const QString& databasePath, QDate through);
// The archived times that started on that day or later.
RowsLeftBehind RestoreTimes(const QString& databasePath, QDate from);

} // namespace tarn
