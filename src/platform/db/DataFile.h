// What lies at a path that is to be opened as a data file: the one rule for every database that is opened,
// chosen or replaced. Only the path's status is read, so a pipe or a device is never opened and never waited
// on.
#pragma once

#include "platform/db/Error.h"

#include <optional>

namespace tarn {

// Why no database can be opened at the path, saying what lies there: nothing (DatabaseNotFound), or a folder,
// a pipe, a socket or a device (NotADatabase). Nothing when a file lies there, whatever it holds.
std::optional<Error> NoDataFileAt(const QString& path);
// Throws that.
void RequireDataFile(const QString& path);

} // namespace tarn
