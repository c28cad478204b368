/*
 * Ties one transaction level of a connection to an object's lifetime: the constructor begins it,
 * and the destructor rolls it back unless Commit has succeeded and let the connection go.
 */
#include "platform/db/Database.h"
#include "platform/db/engine/Connection.h"

namespace tarn {

Transaction::Transaction(Database& database, Kind kind) : Transaction(database.mConnection, kind) {}

Transaction::Transaction(std::shared_ptr<Connection> connection, Kind kind)
    : mConnection(std::move(connection))
{
    mConnection->Begin(kind == Kind::Write);
}

Transaction::~Transaction()
{
    if (mConnection)
        mConnection->Rollback();
}

void Transaction::Commit()
{
    if (!mConnection)
        throw Error(Error::Internal, "The transaction has already ended.");
    // If this throws, the connection is still held and the destructor rolls back.
    mConnection->Commit();
    mConnection.reset();
}

} // namespace tarn
