/*
 * Adds up the rounded hours of one project's times, which a single query selects.
 */
#include "core/ProjectHours.h"

#include "core/BillingCycle.h"
#include "core/Hours.h"
#include "core/ShownTimes.h"
#include "core/libTarnwick.h"

namespace tarn {

Currency GetPreviousProjectHours(qint64 clientID, qint64 projectID)
{
    const QString times = "SELECT t.StartTime, t.EndTime " + FromShownTimes() +
                          " AND t.ClientID = ? AND t.ProjectID = ? AND t.Billable = True AND t.StartTime " +
                          GetPreviousCycleCriteria() + " AND " + CanStand("t");
    Currency hours;
    // Under QuarterHour two times of 20 minutes give 0.25 each, so 0.50, where their 40 minutes
    // together would give 0.75.
    for (const Values& time : OpenDatabase().Select(times, {clientID, projectID}))
        hours += RoundedHours(time[0].ToDateTime(), time[1].ToDateTime());
    return hours;
}

} // namespace tarn
