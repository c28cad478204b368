// The list of recorded times: its query, its totals and the deletion of its rows.
#pragma once

#include "platform/db/Recordset.h"
#include "ui/shared/DateRange.h"

namespace tarn {

// Ends in a condition, so that further ones can follow as " AND ...".
QString RecordedTimesQuery();
inline const QString kRecordedTimesOrder = " ORDER BY t.StartTime";

// The date piece of the query. "Between..." needs its limits; without them it leaves out nothing.
QString DatesCondition(DateRange range);
QString DatesCondition(const DateLimits& limits);

// The times whose start or end is stored as something that is no date, which another program must have
// written, of those that the list shows. They are listed without their dates, and count no hours.
std::vector<qint64> TimesWithoutReadableDates();
// The others among them that cannot stand (core/ShownTimes): without a start or an end, or ending before they
// start. They are listed, and count no hours either.
std::vector<qint64> TimesWithoutAStandingSpan();
// The times that the list cannot show, since their employee, client, project or task is missing.
std::vector<qint64> TimesWithoutTheirParts();
// Nor those numbered beyond a Long, which no page can save: their keys as stored.
std::vector<qint64> TimesWithoutTheirOwnKey();

// Each row counts with its hours already rounded.
Currency SumOfHours(const Recordset& times, std::span<const int> positions);
std::vector<qint64> TimeIDsAt(const Recordset& times, std::span<const int> positions);
// All of them, or none.
void DeleteTimes(std::span<const qint64> timeIds);
// Of these, those that the list still cannot show, all or none. Returns the keys deleted, in order.
std::vector<qint64> DeleteTimesWithoutTheirParts(std::span<const qint64> timeIds);

} // namespace tarn
