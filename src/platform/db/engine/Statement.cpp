/*
 * Carries one prepared SQLite statement from preparing through binding and stepping to its
 * release, and keeps finished ones for reuse. The constructor takes a matching statement out of
 * the cache or prepares a new one; the deleter of the smart pointer gives it back, or finalizes it
 * when there is no cache to go to. A prepared statement therefore has one owner at a time, either
 * a Statement or the cache.
 */
#include "platform/db/engine/Statement.h"

#include "platform/db/engine/Failure.h"
#include "platform/db/engine/Storage.h"

#include <QScopeGuard>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>

namespace tarn {
namespace {

constexpr qsizetype kMostCached = 64;

// Statements that only read or write rows, and those that begin and end transactions.
bool Keepable(const QByteArray& sql)
{
    if (sql == "PRAGMA schema_version")
        return true;
    return std::ranges::any_of(std::initializer_list<const char*>{"SELECT ", "INSERT ", "UPDATE ", "DELETE ",
                                                                  "SAVEPOINT ", "RELEASE ", "BEGIN",
                                                                  "COMMIT"},
                               [&](const char* start) { return sql.startsWith(start); });
}

} // namespace

sqlite3_stmt* StatementCache::Take(const QByteArray& sql)
{
    return mStatements.take(sql);
}

void StatementCache::Give(const QByteArray& sql, sqlite3_stmt* statement)
{
    // A full cache is emptied as a whole: with 64 held, the next one given back starts it afresh.
    if (mStatements.size() >= kMostCached)
        Clear();
    // When the same text ran inside itself, both statements come back here. The first one is
    // finalized, since insert would overwrite its pointer and nobody could free it.
    if (sqlite3_stmt* other = mStatements.value(sql))
        sqlite3_finalize(other);
    mStatements.insert(sql, statement);
}

void StatementCache::Clear()
{
    for (sqlite3_stmt* statement : std::as_const(mStatements))
        sqlite3_finalize(statement);
    mStatements.clear();
}

void Statement::Release::operator()(sqlite3_stmt* statement) const
{
    // The pointer is empty when the text is not one to keep, or when the cache has gone before the
    // statement.
    const std::shared_ptr<StatementCache> kept = cache.lock();
    if (!kept) {
        sqlite3_finalize(statement);
        return;
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    kept->Give(sql, statement);
}

namespace {

sqlite3_stmt* Prepared(sqlite3* handle, const QByteArray& text, StatementCache* cache)
{
    sqlite3_stmt* statement = cache ? cache->Take(text) : nullptr;
    if (!statement &&
        sqlite3_prepare_v3(handle, text.constData(), static_cast<int>(text.size()) + 1,
                           cache ? SQLITE_PREPARE_PERSISTENT : 0, &statement, nullptr) != SQLITE_OK)
        ThrowFailure(handle);
    return statement;
}

} // namespace

Statement::Statement(sqlite3* handle, const QString& sql, const std::shared_ptr<StatementCache>& cache)
    : mHandle(handle), mStatement(nullptr, Release{{}, sql.toUtf8()})
{
    // The text is turned to UTF-8 once and lives in the deleter, so the same bytes serve as the
    // key for Take and later for Give.
    Release& release = mStatement.get_deleter();
    StatementCache* kept = cache && Keepable(release.sql) ? cache.get() : nullptr;
    if (kept)
        release.cache = cache;
    mStatement.reset(Prepared(handle, release.sql, kept));
}

Statement& Statement::Bind(const Values& values, int first)
{
    const int last = sqlite3_bind_parameter_count(mStatement.get());
    // With two parameters and first = 2, only values[0] is bound, as number 2; the loop ends at 3.
    for (int i = 0; i < std::ssize(values) && first + i <= last; ++i) {
        if (BindOne(first + i, values[i]) != SQLITE_OK)
            ThrowFailure(mHandle);
    }
    return *this;
}

int Statement::BindOne(int number, const Value& value)
{
    sqlite3_stmt* statement = mStatement.get();
    if (value.IsNull())
        return sqlite3_bind_null(statement, number);
    if (value.Is<bool>() || value.Is<qint64>())
        return sqlite3_bind_int64(statement, number, value.ToInt());
    if (value.Is<Currency>())
        return sqlite3_bind_int64(statement, number, value.ToCurrency().Units());
    if (value.Is<double>()) {
        if (!std::isfinite(value.ToDouble()))
            throw Error(Error::Overflow, "The number is too large.");
        return sqlite3_bind_double(statement, number, value.ToDouble());
    }
    const QByteArray text = (value.Is<DateTime>() ? StoredDate(value.ToDateTime()) : value.ToText()).toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, as text is gone when this method returns.
    return sqlite3_bind_text64(statement, number, text.constData(), text.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
}

bool Statement::Step()
{
    const int result = sqlite3_step(mStatement.get());
    if (result == SQLITE_ROW)
        return true;
    // The guard runs on the way out, after ThrowFailure has read the error of this step from the
    // handle.
    const auto reset = qScopeGuard([this] { sqlite3_reset(mStatement.get()); });
    if (result != SQLITE_DONE)
        ThrowFailure(mHandle);
    return false;
}

qint64 Statement::Run()
{
    while (Step()) {
    }
    // SQLite counts the rows of the last finished INSERT, UPDATE or DELETE, without those changed
    // by triggers or cascades.
    return sqlite3_changes64(mHandle);
}

Value Statement::Read(int column, FieldType type) const
{
    return ColumnValueOf(sqlite3_column_value(mStatement.get(), column), type);
}

qint64 Statement::Int(int column) const
{
    return sqlite3_column_int64(mStatement.get(), column);
}

QString Statement::Text(int column) const
{
    return Read(column, FieldType::Text).ToText();
}

QString QuoteName(const QString& name)
{
    return u'"' + QString(name).replace(u'"', "\"\"") + u'"';
}

QString QuoteText(const QString& text)
{
    // A zero character would end the statement.
    if (text.contains(QChar(0)))
        return "CAST(x'" + text.toUtf8().toHex() + "' AS TEXT)";
    return u'\'' + QString(text).replace(u'\'', "''") + u'\'';
}

} // namespace tarn
