// What the Backup and Export commands share: the question before a file is replaced, and the copy itself.
#pragma once

#include <QString>

namespace tarn {

class Shell;

// Refuses the open database with that message, and asks before any other file is replaced.
bool MayCopyTo(const QString& target, const QString& refusal);
// Copies the open database, showing the progress panel. False after a failure, which has been logged.
bool CopyDatabase(Shell& shell, const QString& target);

} // namespace tarn
