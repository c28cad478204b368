// Finding the database file, or making a blank one.
#pragma once

#include <QString>

namespace tarn {

// Points gDatabasePath into the data folder. False when no database lies there.
bool UseDatabaseInDataDir();
// Makes the working folder the data folder, copying the template there when it holds no database.
// False when there is no template either.
bool UseDefaultDatabase();
// Copies the blank template to the path, which must be free: no file is ever replaced. False without a
// template.
bool MakeBlankDatabase(const QString& path);

} // namespace tarn
