/*
 * Turns the choices for a report into one SELECT whose result becomes the report's work table. For
 * a time report, the dates, the filter and the billable choice become conditions joined by AND,
 * while the caption and the filter text go in as extra columns for the layout to show. A billing
 * report is picked by its ReportID and takes over a filter only when that is on the client.
 */
#include "billing/reports/ReportTables.h"

#include "billing/reports/WorkDatabase.h"
#include "core/BillingCycle.h"
#include "platform/desktop/Clock.h"
#include "platform/desktop/Region.h"

namespace tarn {
namespace {

// The values are ReportIDs of rows in tblReport, so they must not be renumbered.
enum BillingReport { Receivables = 5, PaymentHistory = 6, BillingDetail = 7 };
const QString kReceivablesTable = "ztblReportReceivables";
const QString kPaymentHistoryTable = "ztblReportPaymentHistory";
const QString kBillingDetailTable = "ztblBillingDetail";

struct DateChoice {
    QString criteria; // on StartTime; "" for all dates
    QString caption;
};

// Cutting two characters four from the end relies on FormatDate ending in a four-digit year:
// 12/14/2026 becomes 12/14/26.
DateChoice OneDay(QDate day)
{
    QString caption = FormatDate(day);
    caption.remove(caption.size() - 4, 2); // the century
    return {PeriodCriteria({day, day}), caption};
}

// The caption is read back out of the criterion, so it depends on the form that PeriodCriteria
// writes.
DateChoice OneCycle(const QString& criteria)
{
    return {criteria, GetPeriodCaption(criteria)};
}

DateChoice ChosenDates(const TimeReportOptions& options)
{
    switch (options.dates) {
    case DateRange::Today:
        return OneDay(Today());
    case DateRange::Yesterday:
        return OneDay(Today().addDays(-1));
    case DateRange::CurrentCycle:
        return OneCycle(GetCurrentCycleCriteria());
    case DateRange::PreviousCycle:
        return OneCycle(GetPreviousCycleCriteria());
    case DateRange::Between:
        return {options.between.Criteria(),
                FormatDate(options.between.start.Date()) + u'-' + FormatDate(options.between.end.Date())};
    case DateRange::All:
        break;
    }
    return {"", "All Dates"};
}

// Cuts the first five characters unseen, so a filter that is not empty must begin with " AND ". An
// empty filter stays empty.
QString ConditionOf(const QString& filter)
{
    return filter.mid(QStringView(u" AND ").size());
}

} // namespace

qint64 MakeTimeReportTable(const TimeReportOptions& options)
{
    const DateChoice dates = ChosenDates(options);
    QStringList conditions;
    if (!dates.criteria.isEmpty())
        conditions << "StartTime " + dates.criteria;

    QString shownFilter = "";
    if (!options.filter.isEmpty()) {
        // This must come while the list holds at most the date condition, which decides the first
        // word. With all dates, " AND ClientName = 'Ash'" is shown as "WHERE ClientName = 'Ash'";
        // after a date condition it is shown with "AND ". The text is shown even when the filter
        // is not applied.
        shownFilter = (conditions.isEmpty() ? "WHERE " : "AND ") + ConditionOf(options.filter);
        if (options.filtered)
            conditions << ConditionOf(options.filter);
    }
    if (options.billableOnly)
        conditions << "Billable = True";
    // A time without a date is listed without it and counts no hours; one that ends before it starts cannot
    // stand either (core/ShownTimes), and would count hours below nothing. The plain comparison comes first,
    // so that only such a time is looked at further.
    conditions << "Not (StartTime > EndTime AND IsDate(StartTime) AND IsDate(EndTime))";

    const QString where = conditions.isEmpty() ? "" : " WHERE " + conditions.join(" AND ");
    // The parameters fill the question marks in order: rounding, range, filter.
    return MakeWorkTable({kTimeReportTable,
                          "*, ? AS RoundingOption, ? AS ReportRange, ? AS ReportFilter, Now() AS CurDate",
                          "qselReportTimes" + where + " ORDER BY StartTime",
                          {static_cast<int>(gRounding), dates.caption, shownFilter}});
}

std::optional<qint64> MakeBillingReportTable(qint64 reportID, const QString& filter)
{
    const QString condition = ConditionOf(filter);
    // The space after the name matters: without it, a column whose name merely starts with
    // ClientName would match too.
    const QString where = condition.startsWith("ClientName ") ? " WHERE " + condition : "";
    switch (reportID) {
    case Receivables:
        // An open invoice owes a figure unless one of its amounts cannot be read.
        return MakeWorkTable({kReceivablesTable,
                              "*, Now() AS CurDate, ? AS ReportFilter, "
                              "Not (IsNull(InvoiceAmt) Or IsNull(InvoiceBalance)) AS AmountsReadable",
                              "qaggAcctsReceivable" + where,
                              {condition}});
    case PaymentHistory:
        return MakeWorkTable({kPaymentHistoryTable,
                              "*, Now() AS CurDate, PaymentID Not In (SELECT PaymentID FROM tblPayment "
                              "WHERE Not Fits(PaymentAmt)) AS AmountsReadable",
                              "qselClientPaymentHistory" + where});
    case BillingDetail:
        return MakeWorkTable({kBillingDetailTable, "*", "qselBilling" + where});
    default:
        // Even without a table of its own, the report clears away the one that the previous print
        // left.
        ResetWorkDatabase();
        return {};
    }
}

// Must name the same tables as MakeBillingReportTable, since LayoutOf holds a layout against this
// answer before it accepts it.
std::optional<QString> BillingReportTable(qint64 reportID)
{
    switch (reportID) {
    case Receivables:
        return kReceivablesTable;
    case PaymentHistory:
        return kPaymentHistoryTable;
    case BillingDetail:
        return kBillingDetailTable;
    default:
        return {};
    }
}

} // namespace tarn
