// SQLite's result codes as errors that a user can read. They name tables and fields, never values.
#pragma once

#include "platform/db/Error.h"

struct sqlite3;
struct sqlite3_context;

namespace tarn {

// Throws the connection's latest failure.
[[noreturn]] void ThrowFailure(sqlite3* handle);

// Fails the running statement from inside an SQL function, so that ThrowFailure throws this error.
void FailStatement(sqlite3_context* context, const Error& error);

} // namespace tarn
