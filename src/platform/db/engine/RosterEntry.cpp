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
    return {Error::FileInUse, QString("The file '%1' is in use by another user.").arg(path), path};
}

// The lock file is as open as the database: whoever may write the data can take a place, and nobody else.
mode_t ModeFor(const struct stat& database)
{
    return database.st_mode & 0666;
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
    const QByteArray databasePath = QFile::encodeName(mDatabasePath);
    struct stat database {};
    if (stat(databasePath.constData(), &database) != 0)
        return true;
    // A reader never makes the file, which would leave the writers without a place.
    const bool mayWrite = faccessat(AT_FDCWD, databasePath.constData(), W_OK, AT_EACCESS) == 0;
    if (mayWrite) {
        mFile = open(mLockPath.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (mFile >= 0) {
            // Set outright, so that this user's umask does not count.
            fchmod(mFile, ModeFor(database));
            std::ignore = fchown(mFile, static_cast<uid_t>(-1), database.st_gid);
        } else if (errno != EEXIST) {
            return true; // as in a read-only folder
        }
    }
    if (mFile < 0) {
        mFile = open(mLockPath.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        if (mFile < 0)
            return errno != ENOENT || !mayWrite;
        if (!TakeModeOf(database))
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

// A file that is more or less open than the database, as older versions left it, is set right by its owner,
// or else made anew while nobody is on it. False when it was removed for that.
bool RosterEntry::TakeModeOf(const struct stat& database)
{
    struct stat held {};
    if (fstat(mFile, &held) != 0 || (held.st_mode & 07777) == ModeFor(database))
        return true;
    if (held.st_uid == geteuid()) {
        fchmod(mFile, ModeFor(database));
        return true;
    }
    return !(SetLock(F_WRLCK, 0, kPlaces) && FileIsInPlace() && unlink(mLockPath.constData()) == 0);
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
