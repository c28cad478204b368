#include "platform/db/engine/Connection.h"

#include "platform/db/DataFile.h"
#include "platform/db/Environment.h"
#include "platform/db/engine/Failure.h"
#include "platform/db/engine/Functions.h"
#include "platform/db/engine/LockWait.h"
#include "platform/db/engine/RosterEntry.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <sqlite3.h>

namespace tarn {
namespace {

// Of each file that a connection reaches, this much of the pages that it read last stays in memory.
constexpr qint64 kCacheKibibytes = 16000;

// The file's real path. Being absolute, SQLite cannot take it for a URI or one of its special names.
QString Locate(const QString& path, Connection::Expect expect)
{
    RequireDataFile(path);
    const QFileInfo file(path);
    // SQLite would accept a file that is cut down to less than its header as a database without tables.
    if (file.size() < 100 && expect == Connection::Expect::Database)
        throw Error(Error::NotADatabase, QString("The file '%1' is not a database.").arg(path), path);
    return file.canonicalFilePath();
}

} // namespace

Connection::Connection(const QString& path, Expect expect)
    : mPath(QFileInfo(path).absoluteFilePath()), mHandle(nullptr, sqlite3_close_v2)
{
    const QString realPath = Locate(path, expect);
    mRoster = RosterEntry::Join(realPath);

    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(QFile::encodeName(realPath).constData(), &handle,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    mHandle.reset(handle);
    if (result != SQLITE_OK)
        ThrowFailure(handle);

    WaitForLocks(handle, gSqlEnvironment.lockWaitMilliseconds);
    for (const int option : {SQLITE_DBCONFIG_DEFENSIVE, SQLITE_DBCONFIG_ENABLE_FKEY})
        sqlite3_db_config(handle, option, 1, nullptr);
    for (const int option :
         {SQLITE_DBCONFIG_TRUSTED_SCHEMA, SQLITE_DBCONFIG_ENABLE_VIEW, SQLITE_DBCONFIG_DQS_DML})
        sqlite3_db_config(handle, option, 0, nullptr);
    AddFunctions(handle);
    // These read the file's structure, so what is no database fails here.
    Run("PRAGMA synchronous = FULL");
    SetCacheSize(kCacheKibibytes);
}

Statement Connection::Prepare(const QString& sql, const Values& values, int first) const
{
    Statement statement(mHandle.get(), sql, mStatements);
    statement.Bind(values, first);
    return statement;
}

qint64 Connection::Number(const QString& sql, const Values& values) const
{
    Statement statement = Prepare(sql, values);
    return statement.Step() ? statement.Int(0) : 0;
}

qint64 Connection::LastRowId() const
{
    return sqlite3_last_insert_rowid(mHandle.get());
}

void Connection::Begin(bool write)
{
    // After a grave error SQLite rolls back by itself; what follows must not be written on its own.
    if (mDepth > 0 && sqlite3_get_autocommit(mHandle.get()))
        throw Error(Error::Internal, "The transaction was ended by an earlier error.");
    Run(mDepth > 0 ? "SAVEPOINT nested" : write ? "BEGIN IMMEDIATE" : "BEGIN");
    ++mDepth;
    try {
        mCatalogue.Refresh(); // also takes the read lock that fixes a snapshot
    } catch (...) {
        Rollback();
        throw;
    }
}

void Connection::Commit()
{
    Run(mDepth > 1 ? "RELEASE nested" : "COMMIT");
    EndLevel();
}

void Connection::Rollback() noexcept
{
    sqlite3_exec(mHandle.get(), mDepth > 1 ? "ROLLBACK TO nested; RELEASE nested" : "ROLLBACK", nullptr,
                 nullptr, nullptr);
    mCatalogue.Forget();
    ForgetStatements();
    EndLevel();
}

void Connection::EndLevel() noexcept
{
    if (--mDepth > 0)
        return;
    if (!mAttachments.isEmpty())
        ForgetStatements(); // some may read the files that are let go
    mAttachments.removeIf([this](const auto& attachment) {
        const QByteArray sql = "DETACH " + attachment.value().schema.toUtf8();
        return sqlite3_exec(mHandle.get(), sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    });
}

QString Connection::Attach(const QString& path)
{
    const QString realPath = Locate(path, Expect::Database);
    if (realPath == QFileInfo(mPath).canonicalFilePath())
        return kMainSchema;
    if (!mAttachments.contains(realPath)) {
        const Attachment attachment{QString("other%1").arg(++mAttachmentsMade), RosterEntry::Join(realPath)};
        Run("ATTACH ? AS " + attachment.schema, {realPath});
        mAttachments.insert(realPath, attachment);
        Run(QString("PRAGMA %1.cache_size = %2").arg(attachment.schema).arg(-kCacheKibibytes));
    }
    return mAttachments[realPath].schema;
}

void Connection::SetCacheSize(qint64 kibibytes)
{
    Run(QString("PRAGMA main.cache_size = %1").arg(-std::max(kibibytes, kCacheKibibytes)));
}

QString Connection::AttachScratch(const QString& path)
{
    const QString schema = Attach(path);
    // SQLite lets no transaction change how its files reach the disk.
    if (mDepth == 0)
        Run(QString("PRAGMA %1.synchronous = OFF").arg(schema));
    return schema;
}

// SQLite's documented way to change rules, defaults and foreign keys. Unlike rebuilding the table it works
// inside a transaction, deletes no related rows and keeps the AutoNumber counter.
void Connection::RedefineTable(const QString& table, const QString& bodySql)
{
    // A statement that SQLite cannot read would make the whole file unreadable.
    Prepare("CREATE TABLE MSysTrial" + bodySql);
    const QString createSql = "CREATE TABLE " + QuoteName(table) + bodySql;

    sqlite3_db_config(mHandle.get(), SQLITE_DBCONFIG_DEFENSIVE, 0, nullptr);
    const auto protect = qScopeGuard([this] {
        sqlite3_exec(mHandle.get(), "PRAGMA writable_schema = RESET", nullptr, nullptr, nullptr);
        sqlite3_db_config(mHandle.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    });
    const qint64 version = Number("PRAGMA schema_version");
    Run("PRAGMA writable_schema = ON");
    Run("UPDATE sqlite_schema SET sql = ? WHERE type = 'table' AND name = ?", {createSql, table});
    Run(QString("PRAGMA schema_version = %1").arg(version + 1));
    ForgetStatements();
}

} // namespace tarn
