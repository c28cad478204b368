// The work table of printed invoices, with a VAT line for each when VAT is charged.
#pragma once

#include <QString>

namespace tarn {

inline const QString kInvoiceReportFile = "Invoice.rpt";
inline const QString kInvoiceTable = "ztblInvoice";

// Both replace the work database and return the number of rows; with none there is nothing to print.
qint64 MakeInvoiceTable(qint64 invoiceID);
// The invoices of an automatic run: those for the previous cycle that are numbered above `lastInvoiceID`.
qint64 MakeInvoiceRunTable(qint64 lastInvoiceID);

} // namespace tarn
