// The upgrade steps. Each runs once on a file, inside the upgrade's transaction, and throws on failure.
#pragma once

#include "platform/db/Database.h"

namespace tarn {

// Fields
void AddTimeComments(Database& database);
void AllowEmptyBillerFields(Database& database);
void ConvertPaymentFields(Database& database);
void AddNoMaskFields(Database& database);
void AllowEmptyNoMaskFields(Database& database);

// Invoices and the queries on them
void CreateInvoiceItems(Database& database);
void SortReceivablesByAge(Database& database);
void ConvertInvoiceItems(Database& database);
void CreateBillingQuery(Database& database);
void UpdateInvoiceQueries(Database& database);

} // namespace tarn
