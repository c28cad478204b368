// Runs every operation on a disk that fills up, on a read-only volume and in a read-only folder.
#include "Operation.h"
#include "Processes.h"
#include "Trials.h"
#include "platform/db/Error.h"

#include <QDir>
#include <QScopeGuard>
#include <QStorageInfo>

#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <set>

namespace tarn {
namespace {

constexpr qint64 kRoomy = 256 << 20;

void Mount(const QString& volume, unsigned long flags, qint64 size = kRoomy)
{
    const int result =
        mount("stress", qPrintable(volume), "tmpfs", flags, "size=" + QByteArray::number(size));
    Require(result == 0, "mount: " + qt_error_string());
}

// The superuser heeds permissions only without these.
void DropCapabilities()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> none{};
    Require(syscall(SYS_capset, &header, none.data()) == 0, "capset: " + qt_error_string());
}

// The error that an ordinary user is shown; empty on success.
QString Attempt(const Operation& operation, const QString& folder)
{
    const auto message = SharedWithChildren<std::array<char, 1024>>();
    const pid_t child = Spawn([&] {
        DropCapabilities();
        try {
            operation.Run(folder);
        } catch (const Error& error) {
            qstrncpy(message->data(), error.what(), message->size());
        }
    });
    Require(AwaitAll({child}), folder + ": the operation crashed");
    return QString(message->data()).remove(folder);
}

// Returns the error. The operation's word must be true, and it must succeed once the hindrance is gone.
QString AttemptHindered(const Operation& operation, const QString& volume, const Operation::Step& hinder)
{
    const QString folder = volume + "data/";
    operation.SetUp(folder);
    hinder(folder);
    const QString error = Attempt(operation, folder);
    Mount(volume, MS_REMOUNT);
    chmod(qPrintable(folder), S_IRWXU);

    const bool done = operation.Judge(folder);
    Require(!operation.ChangesRows() || done == error.isEmpty(), folder + ": the outcome was misreported");
    operation.RequireRetrySucceeds(folder);
    return error;
}

// With ever more room the disk fills at ever later points of the work, until there is enough.
QString FillUp(const Operation& operation, const QString& volume)
{
    std::set<QString> errors;
    int failures = 0;
    for (qint64 room = 0; room < kRoomy; room = 2 * room + 4096, ++failures) {
        const QString error = AttemptHindered(operation, volume, [&](const QString&) {
            const QStorageInfo disk(volume);
            Mount(volume, MS_REMOUNT, disk.bytesTotal() - disk.bytesFree() + room);
        });
        if (error.isEmpty())
            break;
        errors.insert(error);
    }
    Require(failures > 0, volume + ": the disk never filled");
    return QString("%1 times: %2").arg(failures).arg(QStringList(errors.begin(), errors.end()).join(" / "));
}

void Hinder(const Operation& operation, const QString& home)
{
    const QString volume = home + "volume/";
    QDir().mkpath(volume);
    Mount(volume, 0);
    const auto unmount = qScopeGuard([&] { umount(qPrintable(volume)); });

    const QString full = FillUp(operation, volume);
    const QString onVolume =
        AttemptHindered(operation, volume, [&](const QString&) { Mount(volume, MS_REMOUNT | MS_RDONLY); });
    const QString inFolder = AttemptHindered(
        operation, volume, [](const QString& folder) { chmod(qPrintable(folder), S_IRUSR | S_IXUSR); });
    Require(!onVolume.isEmpty() && !inFolder.isEmpty(), volume + ": written although read-only");
    std::printf("%s\n  full disk, %s\n  read-only volume: %s\n  read-only folder: %s\n", operation.Name(),
                qPrintable(full), qPrintable(onVolume), qPrintable(inFolder));
}

} // namespace

void TryBadDisks(const QString& folder)
{
    TryEveryOperation(folder, Hinder);
}

} // namespace tarn
