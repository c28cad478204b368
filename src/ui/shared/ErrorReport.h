// What the user sees of a logged error: the notice, the log and the bug report.
#pragma once

#include "platform/db/Error.h"

namespace tarn {

void ReportError(const Error& error, bool logged);

} // namespace tarn
