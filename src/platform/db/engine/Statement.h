// One prepared statement in SQLite's own language.
#pragma once

#include "platform/db/Value.h"

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace tarn {

class Statement {
public:
    Statement(sqlite3* handle, const QString& sql);

    // Binds from the parameter with that number on. Values beyond the statement's last one are ignored.
    Statement& Bind(const Values& values, int first = 1);
    // True while there is a row. After the last one the statement can be bound and run again.
    bool Step();
    // Returns the number of rows that the statement itself wrote.
    qint64 Run();

    Value Read(int column, FieldType type) const;
    qint64 Int(int column) const;
    QString Text(int column) const;

private:
    int BindOne(int number, const Value& value);

    sqlite3* mHandle;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> mStatement;
};

// A name and a text as SQLite's statements spell them.
QString QuoteName(const QString& name);
QString QuoteText(const QString& text);

} // namespace tarn
