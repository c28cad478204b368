// The recorded times that the program shows: those whose own number fits its field and whose employee, task
// and project exist, and the project's client. Another program may store a time without one of them, with a
// number that names none, or numbered beyond a Long, which no page can save; the list cannot show such a
// time, so no invoice, total or report counts it either; the list's warning names it and offers to delete it.
// The stored queries of times (qselReportTimes, qselTimes) join the same parts in their own texts.
#pragma once

#include "platform/db/Value.h"

#include <QString>

namespace tarn {

// The times as t, with their parts as e, c, p and ts: "FROM ... WHERE ...", so that further conditions can
// follow as " AND ...".
QString FromShownTimes();

// Whether the time that `time` names, an alias or a table, is one of them, with its task standing in `tasks`.
QString IsShownTime(const QString& time, const QString& tasks = "tblTask");
// The two halves of that: its own number fits its field; its parts are there. An imported time is given a
// new number, so only its parts decide.
QString HasItsOwnKey(const QString& time);
QString HasItsParts(const QString& time, const QString& tasks = "tblTask");

// Whether a shown time can stand: its start and end are dates and it does not end before it starts. The list
// shows one that cannot, without what cannot be read, and its warning names it; no invoice, total or report
// counts it. The condition on the time that `time` names, and the same test of the values that a page read.
QString CanStand(const QString& time);
bool CanStand(const Value& start, const Value& end);

} // namespace tarn
