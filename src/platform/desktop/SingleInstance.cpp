#include "platform/desktop/SingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <sys/file.h>

namespace tarn {
namespace {

// Qt names no runtime folder when the one it finds is open to other users.
QString PrivateFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        QDir().mkpath(folder);
    }
    return folder;
}

} // namespace

// The lock decides who is first: the kernel gives it to one process only and frees it when that one dies.
// The socket merely carries the summons.
SingleInstance::SingleInstance(const QString& name)
    : mSocketPath(PrivateFolder() + u'/' + name + ".socket"), mLock(mSocketPath + ".lock")
{
    if (!mLock.open(QIODevice::ReadWrite))
        return;
    if (flock(mLock.handle(), LOCK_EX | LOCK_NB) == 0)
        Listen();
    else
        mAnotherIsRunning = errno == EWOULDBLOCK;
}

SingleInstance::~SingleInstance()
{
    delete mServer; // while the lock is still held, or it could remove a successor's socket
}

bool SingleInstance::AnotherIsRunning() const
{
    return mAnotherIsRunning;
}

void SingleInstance::SummonOther()
{
    // The other may have taken the lock a moment ago and not be listening yet.
    constexpr int kAttempts = 20;
    constexpr int kWaitMilliseconds = 50;
    for (int attempt = 0; mAnotherIsRunning && attempt < kAttempts; ++attempt) {
        QLocalSocket socket;
        socket.connectToServer(mSocketPath);
        if (socket.waitForConnected(kWaitMilliseconds))
            return;
        QThread::msleep(kWaitMilliseconds);
    }
}

void SingleInstance::Listen()
{
    mServer = new QLocalServer(this);
    connect(mServer, &QLocalServer::newConnection, this, [this] {
        delete mServer->nextPendingConnection();
        emit Summoned();
    });
    QLocalServer::removeServer(mSocketPath);
    mServer->listen(mSocketPath);
}

} // namespace tarn
