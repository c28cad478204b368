// What lies at a path that is to be opened as a data file: the one rule for every database that is opened,
// chosen or replaced. Only an ordinary file is opened to see that it can be read, so a pipe or a device is
// never waited on.
#pragma once

#include "platform/db/Error.h"

#include <optional>

namespace tarn {

// Why no database can be opened at the path, saying what lies there: nothing (DatabaseNotFound), a folder, a
// pipe, a socket or a device (NotADatabase), or a file, or a folder on the way, that this user may not read
// (PermissionDenied, with the reason). Nothing when a file that can be read lies there, whatever it holds.
std::optional<Error> NoDataFileAt(const QString& path);
// Throws that.
void RequireDataFile(const QString& path);

} // namespace tarn
