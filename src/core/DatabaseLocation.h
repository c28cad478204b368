// Finding the database file, or making a blank one.
#pragma once

namespace tarn {

// Points gDatabasePath into the data folder. False when no database lies there.
bool UseDatabaseInDataDir();
// Makes the working folder the data folder, copying the template there when it holds no database.
// False when there is no template either.
bool UseDefaultDatabase();

} // namespace tarn
