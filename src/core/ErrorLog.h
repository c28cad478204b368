// The one error trap, and the log that it writes.
#pragma once

#include "platform/db/Error.h"

#include <functional>

namespace tarn {

inline const QString kLibrarySource = "libTarnwick";

QString ErrorLogPath();
// Appends a line to the log, then has the user told. It never throws.
void LogError(int number, const QString& description, const QString& source);
// Only appends the line: for bad data that was passed over, which is no fault of the program and of which the
// user is told in words of the task at hand. It never throws.
void LogQuietly(int number, const QString& description, const QString& source);

// How the user is told; `logged` is false when the log could not be written. Set by the window layer.
inline std::function<void(const Error& error, bool logged)> gErrorNotifier;

// Runs the work and hands whatever it throws to LogError. False after a failure.
bool Trap(const QString& source, const std::function<void()>& work);

} // namespace tarn
