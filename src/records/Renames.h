// Invoices hold their client and project by name, so a new name is carried into them.
//
// Both functions run in the transaction that stores the name, before the row is written. Where several
// records bear one name, the invoices belong to the one with the lowest number, as they do in print.
#pragma once

#include "platform/db/Database.h"

namespace tarn {

// Throws rather than leave invoices without a client.
void RenameClientInInvoices(Database& database, qint64 clientId, const QString& newName);
void RenameProjectInInvoices(Database& database, qint64 clientId, qint64 projectId, const QString& newName);

} // namespace tarn
