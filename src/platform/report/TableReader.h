// Copies a report's rows out of its database.
#pragma once

#include "platform/report/Definition.h"

namespace tarn::report {

// Only the columns that the report uses, with its formulas worked out, in its order. Leaves no file open.
Table ReadTable(const Definition& report, const QString& databasePath);

} // namespace tarn::report
