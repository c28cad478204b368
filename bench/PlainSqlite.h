// SQLite without our layer: it builds the firms, and is the yardstick that our layer is held against.
#pragma once

#include <QString>

#include <memory>

struct sqlite3;

namespace tarn {

class PlainSqlite {
public:
    explicit PlainSqlite(const QString& path);

    // Runs the statements and reads every column of every row that they give.
    void Run(const QString& statements);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> mHandle;
};

} // namespace tarn
