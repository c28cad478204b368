// Reads a report file. The format is described in docs/reports.md.
#pragma once

#include "platform/report/Definition.h"

namespace tarn::report {

// Whatever the bytes are, both either return a definition that is safe to lay out or throw Error.
Definition ParseReport(const QByteArray& bytes);
Definition ReadReportFile(const QString& path);

} // namespace tarn::report
