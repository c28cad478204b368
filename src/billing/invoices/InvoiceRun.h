// Invoicing every client at once for the previous billing cycle.
#pragma once

#include "billing/invoices/BilledClient.h"

namespace tarn {

// The names, in order, of those with billable time in that cycle and no invoice for it yet, but for those
// whose name or terms cannot be read, which the run cannot invoice.
QStringList ClientsToInvoice(const Database& database);

// One transaction, so that a failure leaves nothing and two workstations bill nobody twice.
// Gives back the highest invoice number before the run; the run's invoices are those above it. Writes nothing
// when a line would have a rate that cannot be read or an invoice would pass the limit of money (Refusals).
// Names the clients that it leaves out for a name or terms that cannot be read.
Invoicing InvoicePreviousCycle(Database& database, const QStringList& excludedNames);

// The plain text that names the clients the run left out and where to mend them; empty when it left out none.
QString LeftOutMessage(const Invoicing& run);

} // namespace tarn
