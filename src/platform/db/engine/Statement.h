// One prepared statement in SQLite's own language.
#pragma once

#include "platform/db/Value.h"

#include <QHash>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace tarn {

// A connection's prepared statements that are not in use, by their text, so that a burst of the same
// statements (a row of an invoice run, the transactions around it) is prepared once. A statement in use is
// taken out, so that the same text can be run again inside it. SQLite prepares one again by itself when the
// structure has changed; what reads or changes the structure itself is never kept.
class StatementCache {
public:
    StatementCache() = default;
    ~StatementCache() { Clear(); }
    Q_DISABLE_COPY_MOVE(StatementCache)

    sqlite3_stmt* Take(const QByteArray& sql);
    // Reset and without bindings, it holds no lock while it waits.
    void Give(const QByteArray& sql, sqlite3_stmt* statement);
    void Clear();

private:
    QHash<QByteArray, sqlite3_stmt*> mStatements;
};

class Statement {
public:
    // Given a cache, the statement comes from it and goes back to it after use, if the cache is still there.
    Statement(sqlite3* handle, const QString& sql, const std::shared_ptr<StatementCache>& cache = {});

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

    struct Release {
        std::weak_ptr<StatementCache> cache;
        QByteArray sql;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3* mHandle;
    std::unique_ptr<sqlite3_stmt, Release> mStatement;
};

// A name and a text as SQLite's statements spell them.
QString QuoteName(const QString& name);
QString QuoteText(const QString& text);

} // namespace tarn
