// Opening a file that is only read, such as a report layout or the user guide, with the reason when it cannot
// be: a file in a folder that this user may not enter is there, and is not called missing.
#pragma once

#include "platform/db/Error.h"

#include <optional>

class QFile;

namespace tarn {

// Nothing once the file is open. FileNotFound, "The file was not found.", when nothing lies at its path, and
// otherwise PermissionDenied with the reason, such as "The file cannot be read: Permission denied." A folder,
// a pipe or a device is refused before it is opened, so nothing waits on a pipe.
std::optional<Error> OpenToRead(QFile& file);

} // namespace tarn
