// Small procedures that every feature shares.
#pragma once

#include "platform/db/Database.h"

namespace tarn {

// A fresh connection to the firm's database.
Database OpenDatabase();
// The processes that have the database open, this one included.
int GetUserCount();
// One above the column's highest number among the rows that meet the condition ("" for all).
qint64 GetNextID(const Database& database, const QString& table, const QString& column,
                 const QString& condition);
// The table's fields without the first, joined by ", ".
QString GetFieldList(const Database& database, const QString& table);
// Makes a text safe between the apostrophes of a literal.
QString EscapeQuotes(const QString& text);

QString DropRight(const QString& text, int count);
QString GetWorkstation();
bool IsNetworkPath(const QString& path);
// A report, picture, sound or help file: in the working folder, else beside the executable.
QString ShippedFile(const QString& name);
// "st", "nd", "rd" or "th".
QString DaySuffix(int day);

} // namespace tarn
