#include "platform/db/engine/RosterEntry.h"

#include "platform/db/Environment.h"
#include "platform/db/Error.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>

namespace tarn {
namespace {

constexpr int kPlaces = 255;

struct flock Range(short type, int first, int count)
{
    return {.l_type = type, .l_whence = SEEK_SET, .l_start = first, .l_len = count};
}

Error InUse(const QString& path)
{
    return {Error::FileInUse, QString("The file '%1' is in use by another user.").arg(path)};
}

} // namespace

std::shared_ptr<RosterEntry> RosterEntry::Join(const QString& databasePath)
{
    // A forked child inherits this list but not the locks, hence the process number.
    static std::map<std::pair<pid_t, QString>, std::weak_ptr<RosterEntry>> entries;
    static std::mutex mutex;

    const QFileInfo file(databasePath);
    const QString path = file.exists() ? file.canonicalFilePath() : file.absoluteFilePath();
    const std::scoped_lock lock(mutex);
    std::erase_if(entries, [](const auto& known) { return known.second.expired(); });
    std::weak_ptr<RosterEntry>& known = entries[{getpid(), path}];
    std::shared_ptr<RosterEntry> entry = known.lock();
    if (!entry)
        known = entry = std::make_shared<RosterEntry>(path);
    return entry;
}

RosterEntry::RosterEntry(const QString& databasePath)
    : mDatabasePath(databasePath), mLockPath(QFile::encodeName(databasePath + ".lock"))
{
    const QDeadlineTimer deadline(gSqlEnvironment.lockWaitMilliseconds);
    while (!TryToJoin()) {
        Close();
        if (deadline.hasExpired())
            throw InUse(databasePath);
        QThread::msleep(5);
    }
}

RosterEntry::~RosterEntry()
{
    if (mFile >= 0 && SetLock(F_WRLCK, 0, kPlaces) && FileIsInPlace())
        unlink(mLockPath.constData());
    Close();
}

// False when it is worth trying again.
bool RosterEntry::TryToJoin()
{
    struct stat database {};
    if (stat(QFile::encodeName(mDatabasePath).constData(), &database) != 0)
        return true;
    mFile = open(mLockPath.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (mFile >= 0) {
        // Whoever may read the database must be able to join, whatever this user's umask and group are.
        const mode_t readers = database.st_mode & 0444;
        fchmod(mFile, 0600 | readers | readers >> 1);
        std::ignore = fchown(mFile, static_cast<uid_t>(-1), database.st_gid);
    } else if (errno == EEXIST) {
        mFile = open(mLockPath.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        if (mFile < 0 && errno == ENOENT)
            return false;
    }

    for (mPlace = 0; mFile >= 0 && mPlace < kPlaces; ++mPlace) {
        if (SetLock(F_WRLCK, mPlace, 1))
            return FileIsInPlace(); // the last user may have removed it meanwhile
        if (errno != EAGAIN && errno != EACCES)
            Close();
    }
    return mFile < 0;
}

int RosterEntry::CountOthers() const
{
    int count = 0;
    for (int place = 0; mFile >= 0 && place < kPlaces; ++place) {
        struct flock probe = Range(F_WRLCK, place, 1);
        if (fcntl(mFile, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK)
            ++count;
    }
    return count;
}

void RosterEntry::ShutOutOthers()
{
    if (mFile < 0)
        throw Error(Error::PermissionDenied, QString("The file '%1' cannot be locked.").arg(mDatabasePath));
    if (!SetLock(F_WRLCK, 0, kPlaces))
        throw InUse(mDatabasePath);
}

void RosterEntry::AdmitOthers()
{
    if (mPlace > 0)
        SetLock(F_UNLCK, 0, mPlace);
    SetLock(F_UNLCK, mPlace + 1, kPlaces);
}

bool RosterEntry::SetLock(short type, int first, int count) const
{
    struct flock range = Range(type, first, count);
    return fcntl(mFile, F_SETLK, &range) == 0;
}

bool RosterEntry::FileIsInPlace() const
{
    struct stat held {};
    struct stat named {};
    return fstat(mFile, &held) == 0 && stat(mLockPath.constData(), &named) == 0 &&
           held.st_ino == named.st_ino;
}

void RosterEntry::Close()
{
    if (mFile >= 0)
        close(std::exchange(mFile, -1));
}

} // namespace tarn
