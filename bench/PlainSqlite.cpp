/*
 * Opens a database with SQLite alone and runs a text of several statements one after another,
 * throwing at the first that fails. The connection closes with the object, so a temporary one
 * lasts for just its statement.
 */
#include "PlainSqlite.h"

#include <sqlite3.h>

#include <stdexcept>

namespace tarn {

PlainSqlite::PlainSqlite(const QString& path) : mHandle(nullptr, sqlite3_close)
{
    sqlite3* handle = nullptr;
    sqlite3_open(path.toUtf8().constData(), &handle);
    // Taken over before anything can throw: SQLite gives a handle even when opening fails, and it
    // too must be closed.
    mHandle.reset(handle);
    Run("PRAGMA foreign_keys = ON");
}

void PlainSqlite::Run(const QString& statements)
{
    // Blanks after the last semicolon would compile to no statement and leave the status at
    // SQLITE_OK, which the check below takes for a failure.
    const QByteArray text = statements.trimmed().toUtf8();
    for (const char* rest = text.constData(); *rest != '\0';) {
        sqlite3_stmt* statement = nullptr;
        // Moves rest on to the text after this statement.
        int status = sqlite3_prepare_v2(mHandle.get(), rest, -1, &statement, &rest);
        while (statement && (status = sqlite3_step(statement)) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                if (sqlite3_column_type(statement, column) == SQLITE_INTEGER)
                    sqlite3_column_int64(statement, column);
                else
                    sqlite3_column_text(statement, column);
            }
        }
        sqlite3_finalize(statement);
        if (status != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(mHandle.get()));
    }
}

} // namespace tarn
