// The small database through which a report file gets its rows: one work table, replaced by each print. Since
// each print makes it anew, it is written without waiting for the disk: a crash may leave it unreadable,
// never the firm's file.
#pragma once

#include "platform/db/Value.h"

namespace tarn {

QString WorkDatabasePath();
// Deletes the file if it is there; throws when it stays.
void DeleteWorkDatabase();
// Leaves a new, empty work database.
void ResetWorkDatabase();

struct WorkTable {
    QString name;
    QString columns;
    QString source; // a stored query of the firm's database, perhaps with a condition and an order
    Values parameters;
};

// Resets the work database, makes the table in it and returns the number of its rows.
qint64 MakeWorkTable(const WorkTable& table);

} // namespace tarn
