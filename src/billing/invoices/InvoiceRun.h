// Invoicing every client at once for the previous billing cycle.
#pragma once

#include "billing/invoices/BilledClient.h"

namespace tarn {

// The names, in order, of those with billable time in that cycle and no invoice for it yet.
QStringList ClientsToInvoice(const Database& database);

// One transaction, so that a failure leaves nothing and two workstations bill nobody twice.
// Gives back the highest invoice number before the run; the run's invoices are those above it. Writes nothing
// when a line would have a rate that cannot be read or an invoice would pass the limit of money (Refusals).
Invoicing InvoicePreviousCycle(Database& database, const QStringList& excludedNames);

} // namespace tarn
