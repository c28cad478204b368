// The chain of structure versions, and what leads from each to the next.
#pragma once

#include "platform/db/Database.h"

namespace tarn {

inline const QString kFirstVersion = "Version 2.0 Beta 1";

// Runs the chain from the stored version as one transaction; a version that it does not know changes nothing.
// The earliest versions move on by one level only. True when the current structure was reached.
bool Upgrade(Database& database);

// Gives the schema's queries that work out money their texts of this program, and makes those that are
// missing, in a file of the current version too, whose version text stays. A file whose texts are current is
// not written to, nor is one that this user may only read: for this user its statements read this program's
// texts in place of the file's.
void UseCurrentMoneyQueries(Database& database);

} // namespace tarn
