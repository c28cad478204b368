/*
 * Works out billing periods as whole days from gBillingCycle, gCycleStart and today's date, and
 * writes them as criteria for a query. The current cycle is the one that holds today; the previous
 * one is found by stepping back to an earlier day and asking for its cycle. Captions are taken
 * from the text of a criterion, so PeriodCriteria and GetPeriodCaption must change together.
 */
#include "core/BillingCycle.h"

#include "core/ErrorLog.h"
#include "platform/db/Literals.h"
#include "platform/desktop/Clock.h"

#include <QRegularExpression>

namespace tarn {
namespace {

constexpr int kWeek = 7;
constexpr int kMidMonth = 16; // the first day of a month's second half

// The monthly choices are "1st", "15th", "16th" and "End".
int MonthlyStartDay()
{
    return gCycleStart == 1 || gCycleStart == 2 ? kMidMonth : 1;
}

Period WeeksFromLatestStart(QDate day, int weeks)
{
    // Start 0 is Monday. For Thursday 12/17/26 and start 0 the step back is (4 - 1 - 0 + 7) % 7 =
    // 3 days, to 12/14/26. Adding a week keeps the remainder from going negative.
    const QDate first = day.addDays(-((day.dayOfWeek() - 1 - gCycleStart + kWeek) % kWeek));
    return {first, first.addDays(weeks * kWeek - 1)};
}

Period HalfMonthAround(QDate day)
{
    const auto onDay = [day](int number) { return QDate(day.year(), day.month(), number); };
    if (day.day() < kMidMonth)
        return {onDay(1), onDay(kMidMonth - 1)};
    return {onDay(kMidMonth), onDay(day.daysInMonth())};
}

Period MonthAround(QDate day)
{
    QDate first(day.year(), day.month(), MonthlyStartDay());
    // With a start on the 16th, 3/10/26 lies before 3/16/26, so the period is 2/16/26 to 3/15/26.
    if (first > day)
        first = first.addMonths(-1);
    return {first, first.addMonths(1).addDays(-1)};
}

Period CycleOn(QDate day)
{
    switch (gBillingCycle) {
    case BillingCycle::Weekly:
        return WeeksFromLatestStart(day, 1);
    case BillingCycle::Fortnight:
        return WeeksFromLatestStart(day, 2);
    case BillingCycle::TwiceMonthly:
        return HalfMonthAround(day);
    case BillingCycle::Monthly:
        break;
    }
    return MonthAround(day);
}

} // namespace

int CycleStartCount(BillingCycle cycle)
{
    if (cycle == BillingCycle::TwiceMonthly)
        return 2;
    return cycle == BillingCycle::Monthly ? 4 : kWeek;
}

Period CurrentCycle()
{
    return CycleOn(Today());
}

// The day before is enough for the other cycles. A fortnight from 12/14/26 would then give 12/7/26
// to 12/20/26, which overlaps it; 14 days back gives 11/30/26 to 12/13/26.
Period PreviousCycle()
{
    // A fortnight has no anchor week: it always begins on the latest starting weekday.
    return CycleOn(CurrentCycle().first.addDays(gBillingCycle == BillingCycle::Fortnight ? -2 * kWeek : -1));
}

QString PeriodCriteria(const Period& period)
{
    // The last day runs to its final second; a bare date would mean midnight and lose the times of
    // that day.
    return "BETWEEN " + DateLiteral(period.first) + " AND " + DateLiteral({period.last, QTime(23, 59, 59)});
}

QString GetCurrentCycleCriteria()
{
    return PeriodCriteria(CurrentCycle());
}

QString GetPreviousCycleCriteria()
{
    return PeriodCriteria(PreviousCycle());
}

QString GetPeriodCaption(const QString& criteria)
{
    static const QString kDate = R"((\d+/\d+/)(?:\d\d)?(\d\d))"; // leaves a century out
    // The closing space demands a time after the second date, as PeriodCriteria writes it.
    static const QRegularExpression kDates(u'#' + kDate + "#[^#]*#" + kDate + u' ');
    const QRegularExpressionMatch dates = kDates.match(criteria);
    if (!dates.hasMatch()) {
        LogError(Error::InvalidArgument, "The criterion names no period.", kLibrarySource);
        return {};
    }
    return dates.captured(1) + dates.captured(2) + u'-' + dates.captured(3) + dates.captured(4);
}

} // namespace tarn
