// Recording a time, and finding the one recorded last.
#pragma once

#include "platform/db/Value.h"

namespace tarn {

// The most characters of a time's comments.
constexpr int kCommentsSize = 255;

struct TimeEntry {
    DateTime start;
    DateTime end;
    qint64 employee = 0;
    qint64 client = 0;
    qint64 project = 0;
    qint64 task = 0;
    bool billable = false;
    QString comments;
};

// What becomes of an entry that starts at the same moment as another of its employee.
enum class TakenStart { Refuse, MoveOn };

// Only by a time that the list shows (core/ShownTimes).
bool IsStartTaken(qint64 employee, DateTime start);
// What the user is told of a start or an end that the file cannot hold.
QString OutOfRangeMessage();
// False when the start is taken and refused. Throws when the row cannot be written.
bool InsertTime(TimeEntry entry, TakenStart taken);

// The fields of the row recorded last among those with these keys that the list shows: none, or the
// employee's, the client's, the project's and the task's as far as they are given. Empty when there is no
// such row.
Values NewestEntry(const QString& fields, const Values& keys = {});

} // namespace tarn
