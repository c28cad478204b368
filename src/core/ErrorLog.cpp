/*
 * Writes errors as single lines to a log in the working folder and passes them on to the notifier,
 * if one is set. Trap runs a piece of work and sends what it throws to LogError, which writes to
 * the log first and then tells the notifier whether that succeeded. Failures on this path are
 * swallowed, since an error in reporting must not raise another. The rest words lists of keys and
 * tables for messages.
 */
#include "core/ErrorLog.h"

#include "core/Globals.h"
#include "platform/desktop/Clock.h"

#include <QFile>
#include <QScopedValueRollback>

namespace tarn {
namespace {

QString LogLine(int number, QString description, const QString& source)
{
    const DateTime now = Now();
    // At exactly midnight the stamp is the date alone.
    const QString stamp = now == DateTime(now.Date()) ? now.Date().toString(Qt::ISODate) : now.ToIso();
    // The pair is replaced first, so that it becomes one space and not two; each error stays on
    // one line.
    description.replace("\r\n", " ").replace(u'\r', u' ').replace(u'\n', u' ');
    return QString("%1,\"%2\",\"%3\",#%4#\r\n").arg(QString::number(number), description, source, stamp);
}

bool AppendToLog(const QByteArray& line)
{
    QFile log(ErrorLogPath());
    return log.open(QIODevice::Append) && log.write(line) == line.size() && log.flush();
}

} // namespace

QString ErrorLogPath()
{
    return gAppPath + "tarn.log";
}

bool WriteToLog(int number, const QString& description, const QString& source)
{
    try {
        return AppendToLog(LogLine(number, description, source).toUtf8());
    } catch (...) {
        return false;
    }
}

bool WriteToLog(const Error& error, const QString& source)
{
    const QString file = error.File();
    // The file is put in front only when the description does not already mention it.
    const bool named = file.isEmpty() || error.Description().contains(file);
    return WriteToLog(error.Number(), named ? error.Description() : file + ": " + error.Description(),
                      source);
}

QString NamedKeys(const QStringList& keys, bool all)
{
    constexpr qsizetype kMostNamed = 20;
    QStringList named = all ? keys : keys.first(std::min(kMostNamed, keys.size()));
    const qsizetype more = keys.size() - named.size();
    // 25 keys give the first 20 "and 5 more"; three give "a, b and c"; a single key stands alone.
    // An empty list must not come here, as takeLast needs an entry; RowsLeftBehind::Add drops such
    // lists.
    const QString last = more > 0 ? QString("%1 more").arg(more) : named.takeLast();
    return named.isEmpty() ? last : named.join(", ") + " and " + last;
}

void RowsLeftBehind::Add(const QString& table, const QStringList& keys)
{
    if (!keys.isEmpty())
        mTables.emplace_back(table, keys);
}

QString RowsLeftBehind::Named(bool all) const
{
    QStringList named;
    for (const auto& [table, keys] : mTables)
        named += table + u' ' + NamedKeys(keys, all);
    return named.join("; ");
}

void LogError(int number, const QString& description, const QString& source)
{
    LogError(Error(number, description), source);
}

void LogError(const Error& error, const QString& source)
{
    // Timers go on while the user reads the message; their errors must not pile up more messages.
    static bool notifying = false;
    try {
        const bool logged = WriteToLog(error, source);
        // An error that arrives during a notification is still logged, but not shown.
        if (notifying || !gErrorNotifier)
            return;
        const QScopedValueRollback guard(notifying, true);
        gErrorNotifier(error, logged);
    } catch (...) {
        // There is nowhere left to report to.
    }
}

// Returns false after an Error or a standard exception; anything else thrown passes through to the
// caller.
bool Trap(const QString& source, const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const Error& error) {
        LogError(error, source);
    } catch (const std::exception& error) {
        LogError(Error::Internal, QString::fromUtf8(error.what()), source);
    }
    return false;
}

} // namespace tarn
