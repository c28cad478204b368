// Reads a report file. The format is described in docs/reports.md.
#pragma once

#include "platform/db/Error.h"
#include "platform/report/Definition.h"

namespace tarn::report {

// Whatever the bytes are, both either return a definition that is safe to lay out or throw Error.
Definition ParseReport(const QByteArray& bytes);
Definition ReadReportFile(const QString& path);

// A failure with the file, told so that whoever changed the file can mend it.
Error InFile(const QString& reportFile, const Error& error);
// As ReadReportFile, with a failure told by InFile.
Definition ReadLayout(const QString& reportFile);

} // namespace tarn::report
