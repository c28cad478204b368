// Whether a row of tblReport, which another program may have changed or added, names a layout that this
// program can print, and which table that layout reads.
#pragma once

#include <QString>

namespace tarn {

struct ListedReport {
    qint64 id;
    QString name;
    QString fileName;
    QString type;
};

// The path of the report's layout, which reads the work table that the report makes. Otherwise throws a
// BadReport error that names the row or the layout at fault and says how to mend it.
QString LayoutOf(const ListedReport& report);
// The path of the invoice's layout, likewise.
QString InvoiceLayout();

} // namespace tarn
