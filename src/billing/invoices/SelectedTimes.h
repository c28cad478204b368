// One invoice from recorded times that were picked by hand.
#pragma once

#include "billing/invoices/BilledClient.h"
#include "core/BillingCycle.h"
#include "platform/db/Database.h"

namespace tarn {

struct SelectedTimes {
    enum class Objection { None, NothingSelected, SeveralClients, NotBillable, CannotStand };
    struct Project {
        qint64 id;
        Currency hours;
    };

    // That of the first row which cannot be invoiced. With one, the rest means nothing.
    Objection objection = Objection::NothingSelected;
    qint64 clientID = 0;
    Period days;
    std::vector<Project> projects; // in the order in which they first occur
};

// The positions are those of rows in the Recorded Times list.
SelectedTimes ReadSelectedTimes(const Recordset& times, std::span<const int> positions);
// Projects share a line only when both description and rate agree. Gives back the invoice's number, or writes
// nothing when a project's rate cannot be read.
Invoicing InvoiceTimes(Database& database, const SelectedTimes& selection);

} // namespace tarn
