// Runs translated statements that write.
#pragma once

#include "platform/db/Error.h"
#include "platform/db/sql/Plan.h"

namespace tarn {

// Returns the number of rows written.
qint64 RunAction(Connection& connection, const sql::ActionPlan& plan, const Values& parameters,
                 bool skipRefused);

// Throws the error; for a missing related record it names the table's fields, which SQLite does not.
[[noreturn]] void ThrowRefusal(const Error& error, const StoredTable& table);

} // namespace tarn
