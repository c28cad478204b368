/*
 * Keeps a chain of reuse scopes for each thread: a new scope becomes the current one and its
 * destructor brings back the outer one, so scopes must end in reverse order on the thread that
 * began them.
 */
#include "platform/db/ConnectionReuse.h"

#include "platform/db/engine/Connection.h"

#include <utility>

namespace tarn {
namespace {

thread_local ConnectionReuse* gReuse = nullptr;

} // namespace

ConnectionReuse::ConnectionReuse() : mOuter(std::exchange(gReuse, this)) {}

ConnectionReuse::~ConnectionReuse()
{
    gReuse = mOuter;
}

std::shared_ptr<Connection> ConnectionReuse::Connect(const QString& path)
{
    if (!gReuse)
        return std::make_shared<Connection>(path);
    // If opening throws, a null entry stays behind, and the next call for that path tries again.
    std::shared_ptr<Connection>& connection = gReuse->mConnections[path];
    if (!connection)
        connection = std::make_shared<Connection>(path);
    return connection;
}

} // namespace tarn
