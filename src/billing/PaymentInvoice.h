// A payment counts in balances and reports only through its invoice, so one with an amount must name one.
#pragma once

#include "platform/db/Database.h"

namespace tarn {

// Throws, saying what to do, when a payment of this amount names no invoice, or one that the file lacks. The
// blank payment that New stores has none, and may stay so.
void RequirePaidInvoice(const Database& database, const Value& invoiceID, const Value& amount);

} // namespace tarn
