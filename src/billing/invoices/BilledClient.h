// What an invoice takes from its client: the name, the terms and the projects.
#pragma once

#include "platform/db/Database.h"

namespace tarn {

struct BilledProject {
    qint64 id = 0;
    QString description;
    Currency rate;
    QString poNumber;
};

struct BilledClient {
    qint64 id = 0;
    QString name;
    QString terms;                       // "" when it has none
    std::vector<BilledProject> projects; // by description, rate and PO number
};

// Throws when the client is gone.
BilledClient ReadBilledClient(const Database& database, qint64 clientID);

} // namespace tarn
