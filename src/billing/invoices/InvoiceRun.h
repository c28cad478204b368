// Invoicing every client at once for the previous billing cycle.
#pragma once

#include "platform/db/Database.h"

namespace tarn {

// The names, in order, of those with billable time in that cycle and no invoice for it yet.
QStringList ClientsToInvoice(const Database& database);

// One transaction, so that a failure leaves nothing and two workstations bill nobody twice.
// Returns the highest invoice number before the run; the run's invoices are those above it.
qint64 InvoicePreviousCycle(Database& database, const QStringList& excludedNames);

} // namespace tarn
