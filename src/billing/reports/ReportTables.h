// The work tables of the reports on the Reports tab. Each function replaces the work database and returns
// the number of rows; with none there is nothing to print.
//
// A filter is "", or " AND " and one condition that begins with its column's name.
#pragma once

#include "ui/shared/DateRange.h"

#include <optional>

namespace tarn {

// The ReportType of a time report; every other one marks a billing report.
inline const QString kTimeReportType = "S";
inline const QString kTimeReportTable = "ztblReportTimes";

struct TimeReportOptions {
    DateRange dates = DateRange::All;
    DateLimits between; // read for Between only
    QString filter;     // always shown on the report, but applied only when `filtered`
    bool filtered = false;
    bool billableOnly = false;
};

qint64 MakeTimeReportTable(const TimeReportOptions& options);

// Only a filter on the client limits the rows. A report that has no work table gives no number.
std::optional<qint64> MakeBillingReportTable(qint64 reportID, const QString& filter);
// The work table of the billing report of that ReportID, if it has one.
std::optional<QString> BillingReportTable(qint64 reportID);

} // namespace tarn
