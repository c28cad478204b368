// The current and the previous billing cycle, by the settings and today's date.
#pragma once

#include "core/Globals.h"

#include <QDate>

namespace tarn {

// Whole days, both included.
struct Period {
    QDate first;
    QDate last;

    bool operator==(const Period&) const = default;
};

// How many choices gCycleStart has under that billing cycle.
int CycleStartCount(BillingCycle cycle);

Period CurrentCycle();
Period PreviousCycle();

// To stand behind a date column: BETWEEN #12/14/26# AND #12/20/26 11:59:59 PM#
QString PeriodCriteria(const Period& period);
QString GetCurrentCycleCriteria();
QString GetPreviousCycleCriteria();
// 12/14/26-12/20/26 for the criterion above. Invoices are found by it, so it is the same in every region.
// Any other text is logged and gives "".
QString GetPeriodCaption(const QString& criteria);

} // namespace tarn
