// Moves recorded times into the archive and back. A move is one transaction and keeps every TimeID. A row
// stays where it is when the other table already has its TimeID, or refuses it.
#pragma once

#include <QDate>

namespace tarn {

// The times that started on that day or earlier.
void ArchiveTimes(const QString& databasePath, QDate through);
// The archived times that started on that day or later.
void RestoreTimes(const QString& databasePath, QDate from);

} // namespace tarn
