#include "core/ProjectHours.h"

#include "core/BillingCycle.h"
#include "core/Hours.h"
#include "core/libTarnwick.h"

namespace tarn {

Currency GetPreviousProjectHours(qint64 clientID, qint64 projectID)
{
    const QString times = "SELECT StartTime, EndTime FROM tblTime "
                          "WHERE ClientID = ? AND ProjectID = ? AND Billable = True AND StartTime " +
                          GetPreviousCycleCriteria();
    Currency hours;
    for (const Values& time : OpenDatabase().Select(times, {clientID, projectID}))
        hours += RoundedHours(time[0].ToDateTime(), time[1].ToDateTime());
    return hours;
}

} // namespace tarn
