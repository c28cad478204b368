/*
 * Translates statements of the dialect into plans, keeps the reusable ones with the connection,
 * and runs them inside a transaction. Execute and ExecuteStrict meet in Write, Select and Lookup
 * in Read; both look for a kept plan under a key made by TranslationKey before they translate. The
 * functions that make a file claim its name first and remove it again unless they reach their end.
 */
#include "platform/db/Database.h"

#include "platform/db/ConnectionReuse.h"
#include "platform/db/engine/Connection.h"
#include "platform/db/engine/Snapshot.h"
#include "platform/db/engine/Writing.h"
#include "platform/db/sql/Parser.h"
#include "platform/db/sql/Translator.h"
#include "platform/db/sql/Typed.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <unistd.h>

namespace tarn {
namespace {

// NewOnly checks and creates in one step, so a file that appears at the last moment is not
// overwritten. The later test for existence only chooses the error.
void CreateEmptyFile(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return;
    if (file.exists())
        throw Error(Error::FileExists, QString("The file '%1' already exists.").arg(path));
    throw Error(Error::PermissionDenied,
                QString("The file '%1' cannot be created: %2.").arg(path, file.errorString()));
}

// The limit holds for actions and selections separately, as each has its own map.
constexpr qsizetype kMostTranslations = 64;

// The text, and what of the parameters its translation depends on.
QString TranslationKey(const QString& text, const Values& parameters, QChar kind)
{
    // Types and nulls enter the key, values do not. A selection with a null and then a parameter
    // whose type has the number 2 gets "r-c|" before its text. The kinds w and s keep the skipping
    // and the strict plan of one statement apart.
    QString key = kind;
    for (const Value& parameter : parameters)
        key += parameter.IsNull() ? QChar(u'-') : QChar(u'a' + static_cast<int>(sql::TypeOf(parameter)));
    return key + u'|' + text;
}

template <typename Plan>
void Keep(QHash<QString, std::shared_ptr<const Plan>>& kept, const QString& key,
          std::shared_ptr<const Plan> plan)
{
    // Everything goes at once, with no record of what was used last. A plan that is still running
    // survives, because its caller shares ownership.
    if (kept.size() >= kMostTranslations)
        kept.clear();
    kept.insert(key, std::move(plan));
}

qint64 Write(const std::shared_ptr<Connection>& connection, const QString& text, const Values& parameters,
             bool skipRefused)
{
    // Only what writes into this file is kept.
    const QString key = TranslationKey(text, parameters, skipRefused ? u'w' : u's');
    std::optional<sql::Command> command;
    // Parsing comes before the transaction because the target decides which lock to take. A kept
    // plan needs no parsing: it writes into this file, so kind() answers Write without a command.
    if (!connection->Translated().actions.contains(key))
        command = sql::ParseCommand(text, std::ssize(parameters));
    // What writes into another file only reads this one.
    const auto kind = [&] {
        return command && !command->target.file.isEmpty() ? Transaction::Kind::Snapshot
                                                          : Transaction::Kind::Write;
    };
    std::optional<Transaction> transaction;
    transaction.emplace(connection, kind());
    // The first look was made before the transaction began, so the plan is fetched again now that
    // the file's state is fixed.
    std::shared_ptr<const sql::ActionPlan> plan = connection->Translated().actions.value(key);
    if (!plan) {
        if (!command) {
            // The structure changed since: what the statement writes into decides the lock.
            command = sql::ParseCommand(text, std::ssize(parameters));
            // Without a command the transaction was begun as Write, so the only change possible
            // here is from Write to Snapshot.
            if (kind() != Transaction::Kind::Write) {
                transaction.reset();
                transaction.emplace(connection, kind());
            }
        }
        sql::Translator translator(*connection, parameters);
        plan = std::make_shared<const sql::ActionPlan>(translator.Action(*command, skipRefused));
        if (translator.Reusable())
            Keep(connection->Translated().actions, key, plan);
    }
    const qint64 written = RunAction(*connection, *plan, parameters, skipRefused);
    // An exception before this point leaves the transaction uncommitted, and its destructor rolls
    // back. That is how a refused row in a strict statement undoes the rows written before it.
    transaction->Commit();
    return written;
}

std::vector<Values> Read(const std::shared_ptr<Connection>& connection, const QString& source,
                         const Values& parameters, bool firstOnly)
{
    Transaction transaction(connection, Transaction::Kind::Snapshot);
    const QString key = TranslationKey(source, parameters, u'r');
    std::shared_ptr<const sql::SelectPlan> kept = connection->Translated().selections.value(key);
    if (!kept) {
        sql::Translator translator(*connection, parameters);
        kept = std::make_shared<const sql::SelectPlan>(translator.Selection(source));
        if (translator.Reusable())
            Keep(connection->Translated().selections, key, kept);
    }
    // The kept plan is shared with later calls, so the row limit is set on a copy.
    sql::SelectPlan plan = *kept;
    // No limit becomes 1 and a limit of 5 becomes 1, but a limit of 0 stays 0 and still gives no
    // row.
    if (firstOnly)
        plan.top = std::min<qint64>(plan.top.value_or(1), 1);
    std::vector<Values> rows = ReadAllRows(*connection, plan, parameters);
    transaction.Commit();
    return rows;
}

} // namespace

Database Database::Open(const QString& path)
{
    return Database(ConnectionReuse::Connect(path));
}

Database Database::Create(const QString& path, Use use)
{
    CreateEmptyFile(path);
    // The guard is set only after the file has been created here, so a file that was there before
    // is never removed. On failure the connection, declared later, is destroyed first and the file
    // is removed after that.
    auto discard = qScopeGuard([&] { QFile::remove(path); });
    auto connection = std::make_shared<Connection>(path, Connection::Expect::EmptyFile);
    // This precedes the first write, so that one does not wait for the disk either.
    if (use == Use::Scratch)
        connection->Run("PRAGMA synchronous = OFF");
    connection->Run("PRAGMA user_version = 1"); // any write gives the file its header
    discard.dismiss();
    return Database(connection);
}

QString Database::Path() const
{
    return mConnection->Path();
}

qint64 Database::Execute(const QString& sql, const Values& parameters)
{
    return Write(mConnection, sql, parameters, true);
}

qint64 Database::ExecuteStrict(const QString& sql, const Values& parameters)
{
    return Write(mConnection, sql, parameters, false);
}

qint64 Database::LastAutoNumber() const
{
    return mConnection->LastRowId();
}

Recordset Database::OpenRecordset(const QString& source, const Values& parameters) const
{
    return {mConnection, source, parameters};
}

std::vector<Values> Database::Select(const QString& source, const Values& parameters) const
{
    return Read(mConnection, source, parameters, false);
}

Value Database::Lookup(const QString& source, const Values& parameters) const
{
    const std::vector<Values> rows = Read(mConnection, source, parameters, true);
    return rows.empty() ? Value() : rows[0][0];
}

void Database::LinkTable(const QString& name, const QString& path, const QString& sourceTable)
{
    Transaction transaction(*this, Transaction::Kind::Snapshot);
    // The absolute path keeps the link pointing at the same file if the current folder changes
    // later.
    mConnection->Contents().Link(name, QFileInfo(path).absoluteFilePath(), sourceTable);
    transaction.Commit();
}

void Database::UnlinkTable(const QString& name)
{
    mConnection->Contents().Unlink(name);
}

WholeFileInMemory::WholeFileInMemory(Database& database) : mConnection(database.mConnection)
{
    constexpr qint64 kMostKibibytes = 256 * 1024;
    // The cache size is in kibibytes: a file of 10 MB asks for 10240, and one of 1 GB is held to
    // 262144.
    mConnection->SetCacheSize(std::min(QFileInfo(mConnection->Path()).size() / 1024, kMostKibibytes));
}

WholeFileInMemory::~WholeFileInMemory()
{
    // An exception must not leave a destructor, least of all while another one is unwinding the
    // stack.
    try {
        mConnection->SetCacheSize(0);
    } catch (const Error&) {
        // The cache stays larger until the connection closes.
    }
}

void Database::UseScratch(const QString& path)
{
    mConnection->AttachScratch(path);
}

void Database::RaiseAutoNumber(const QString& table, qint64 next)
{
    Transaction transaction(*this);
    // SQLite's counter holds the last key given, not the next one, hence the minus 1. For a next
    // number of 100 it is raised to 99, while a counter already at 120 stays there.
    const Values counter{mConnection->Contents().Table(table)->name, next - 1};
    // A count that another program set beyond what a key can hold is no guide, and would hide this one.
    const QString highest = QString::number(RangeOf(FieldType::AutoNumber)->highest);
    // No updated row means that the table has no counter yet, so one is inserted.
    if (mConnection->Run("UPDATE sqlite_sequence SET seq = max(iif(seq <= " + highest +
                             ", seq, 0), ?2) "
                             "WHERE name = ?1",
                         counter) == 0)
        mConnection->Run("INSERT INTO sqlite_sequence (name, seq) VALUES (?1, max(0, ?2))", counter);
    transaction.Commit();
}

void Database::CopyTo(const QString& path) const
{
    // VACUUM INTO accepts an existing file only if it is empty, so the name can be claimed first
    // without getting in its way.
    CreateEmptyFile(path);
    auto discard = qScopeGuard([&] { QFile::remove(path); });
    mConnection->Run("VACUUM INTO ?", {QFileInfo(path).absoluteFilePath()});
    // SQLite does not wait for the copy to reach the disk.
    QFile copy(path);
    if (!copy.open(QIODevice::ReadOnly) || fsync(copy.handle()) != 0)
        throw Error(Error::IoFailure, QString("The file '%1' could not be written.").arg(path));
    discard.dismiss();
}

bool Database::PassesIntegrityCheck() const
{
    try {
        // The check stops at the first problem, and a file in order gives the single row "ok".
        Statement check = mConnection->Prepare("PRAGMA main.integrity_check(1)");
        return check.Step() && check.Text(0) == "ok";
    } catch (const Error& error) {
        // Damage bad enough to stop the check is also an answer. Other errors say nothing about
        // the file's condition and go on to the caller.
        if (error.Number() != Error::Damaged)
            throw;
        return false;
    }
}

void Database::RebuildInto(const QString& path) const
{
    Database copy = Create(path);
    auto discard = qScopeGuard([&] { QFile::remove(path); });
    Connection& target = *copy.mConnection;
    // SQLite ignores this setting inside a transaction, so it must come before the one below.
    target.Run("PRAGMA foreign_keys = OFF"); // a table may come before its parent
    Transaction transaction(copy);
    const QString source = target.Attach(Path());

    // Tables come first, in the order of their entries, and are filled as they are made. Indexes
    // are then built over complete rows, and triggers do not yet exist to fire during the copying.
    // The names beginning with sqlite_ are left out because SQLite makes those objects itself.
    Statement entry = mConnection->Prepare("SELECT name, sql, type = 'table' FROM sqlite_schema "
                                           "WHERE name NOT GLOB 'sqlite_*' ORDER BY type <> 'table', rowid");
    // Without a condition SQLite would copy the pages of the table's key as they are.
    const QString copyRows = "INSERT INTO main.%1 SELECT * FROM %2.%1 NOT INDEXED WHERE 1";
    while (entry.Step()) {
        target.Run(entry.Text(1));
        if (entry.Int(2) != 0)
            target.Run(copyRows.arg(QuoteName(entry.Text(0)), source));
    }
    // Copying the rows has set each counter to the highest key still present. If key 5 was given
    // and its row deleted, the copy would count from 4 and give 5 again, so the source's counters
    // replace these.
    if (target.Number("SELECT 1 FROM main.sqlite_schema WHERE name = 'sqlite_sequence'")) {
        target.Run("DELETE FROM main.sqlite_sequence");
        target.Run(copyRows.arg("sqlite_sequence", source));
    }
    transaction.Commit();
    discard.dismiss();
}

} // namespace tarn
