#include "platform/db/engine/Statement.h"

#include "platform/db/engine/Failure.h"
#include "platform/db/engine/Storage.h"

#include <QScopeGuard>

#include <sqlite3.h>

#include <cmath>

namespace tarn {

Statement::Statement(sqlite3* handle, const QString& sql)
    : mHandle(handle), mStatement(nullptr, sqlite3_finalize)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
        ThrowFailure(handle);
    mStatement.reset(statement);
}

Statement& Statement::Bind(const Values& values, int first)
{
    const int last = sqlite3_bind_parameter_count(mStatement.get());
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
    return sqlite3_bind_text64(statement, number, text.constData(), text.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
}

bool Statement::Step()
{
    const int result = sqlite3_step(mStatement.get());
    if (result == SQLITE_ROW)
        return true;
    const auto reset = qScopeGuard([this] { sqlite3_reset(mStatement.get()); });
    if (result != SQLITE_DONE)
        ThrowFailure(mHandle);
    return false;
}

qint64 Statement::Run()
{
    while (Step()) {
    }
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
