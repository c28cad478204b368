// A connection to one database file. Statements are written in Tarnwick's SQL dialect, with a "?" for
// each parameter. Every failure throws Error; between calls no lock is held.
#pragma once

#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/Value.h"

#include <memory>

namespace tarn {

class Connection;

// Copies share the connection, which closes with the last copy or recordset.
class Database {
public:
    // Never creates a file.
    static Database Open(const QString& path);
    // What a new file is for: to keep, or to be made anew for each use, such as the work tables of a report.
    // A scratch file is written without waiting for the disk, since the next use makes it again after a
    // crash.
    enum class Use { Kept, Scratch };
    // Fails when the file exists.
    static Database Create(const QString& path, Use use = Use::Kept);

    QString Path() const;

    // Skips the rows that a key, a relation or a field rule refuses, and returns the number written.
    qint64 Execute(const QString& sql, const Values& parameters = {});
    // The same, but a refused row throws and nothing is written.
    qint64 ExecuteStrict(const QString& sql, const Values& parameters = {});
    // The AutoNumber given to the row inserted last on this connection.
    qint64 LastAutoNumber() const;

    // The source is a selection, or the name of a table or stored query.
    Recordset OpenRecordset(const QString& source, const Values& parameters = {}) const;
    // Every row of a selection, read at once.
    std::vector<Values> Select(const QString& source, const Values& parameters = {}) const;
    // The first field of the first row; Null when there is no row.
    Value Lookup(const QString& source, const Values& parameters = {}) const;

    // Lets this connection's statements use a table of another file under the given name. The link is not
    // stored: it ends with the connection at the latest. A selection from it is a snapshot.
    void LinkTable(const QString& name, const QString& path, const QString& sourceTable);
    void UnlinkTable(const QString& name);
    // Writes a scratch file at that path without waiting for the disk: this connection's own file from now
    // on, another one in the next transaction, whose statements then reach it. Outside a transaction; within
    // one the file is written as any other.
    void UseScratch(const QString& path);

    // Makes the table's next AutoNumber at least this one. The counter never goes back, but for one that
    // another program set beyond what a key can hold.
    void RaiseAutoNumber(const QString& table, qint64 next);

    // Writes one consistent, compacted snapshot to a new file; a failure leaves none. Not in a transaction.
    void CopyTo(const QString& path) const;
    // Whether every page, index and field rule of the file is in order.
    bool PassesIntegrityCheck() const;
    // Like CopyTo, but it reads the rows alone and builds every index anew, so a broken one does no harm.
    void RebuildInto(const QString& path) const;

private:
    friend class Structure;
    friend class Transaction;
    friend class WholeFileInMemory;

    explicit Database(std::shared_ptr<Connection> connection) : mConnection(std::move(connection)) {}

    std::shared_ptr<Connection> mConnection;
};

// While it stands, the connection keeps in memory every page of its file that it reads, up to 256 MB, and
// then goes back to its usual cache: for work that goes through the whole file, such as an import, which
// would otherwise read the same index pages from the disk again for each new row.
class WholeFileInMemory {
public:
    explicit WholeFileInMemory(Database& database);
    ~WholeFileInMemory();
    Q_DISABLE_COPY_MOVE(WholeFileInMemory)

private:
    std::shared_ptr<Connection> mConnection;
};

// Takes the write lock at once and rolls back unless committed. Transactions may nest.
class Transaction {
public:
    // A Snapshot takes no write lock: all its reads see one state of the file.
    enum class Kind { Write, Snapshot };

    explicit Transaction(Database& database, Kind kind = Kind::Write);
    explicit Transaction(std::shared_ptr<Connection> connection, Kind kind = Kind::Write);
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    void Commit();

private:
    std::shared_ptr<Connection> mConnection; // empty once committed
};

} // namespace tarn
