// Spares a burst of small operations the cost of opening the same file again and again.
#pragma once

#include <QHash>
#include <QString>

#include <memory>

namespace tarn {

class Connection;

// While one lives, Database::Open gives the same connection for the same path.
class ConnectionReuse {
public:
    ConnectionReuse();
    ~ConnectionReuse();
    Q_DISABLE_COPY_MOVE(ConnectionReuse)

    static std::shared_ptr<Connection> Connect(const QString& path);

private:
    ConnectionReuse* mOuter;
    QHash<QString, std::shared_ptr<Connection>> mConnections;
};

} // namespace tarn
