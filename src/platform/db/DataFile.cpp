/*
 * Sorts out what a path leads to by asking stat for its kind first and then, for an ordinary file,
 * trying to open it. NoDataFileAt returns the problem as a value for callers that want to look at
 * it, and RequireDataFile throws the same one.
 */
#include "platform/db/DataFile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tarn {
namespace {

QString KindOf(mode_t mode)
{
    // Ordinary files do not get here, and stat has already followed symbolic links, so what
    // remains after these tests is a character or block device.
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a pipe";
    if (S_ISSOCK(mode))
        return "a socket";
    return "a device";
}

} // namespace

std::optional<Error> NoDataFileAt(const QString& path)
{
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0) {
        // ENOTDIR means that a part of the path taken for a folder is something else, so nothing
        // can lie there. A link whose target is gone gives ENOENT and counts as not found too.
        if (errno == ENOENT || errno == ENOTDIR || path.isEmpty())
            return Error(Error::DatabaseNotFound, QString("Could not find the file '%1'.").arg(path), path);
        return Error(Error::PermissionDenied,
                     QString("The file '%1' cannot be reached: %2.")
                         .arg(path, QString::fromLocal8Bit(strerror(errno))),
                     path);
    }
    if (S_ISREG(status.st_mode)) {
        // A file that this user may not read is there, and is no fault of the program's.
        const int reading = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (reading >= 0) {
            close(reading);
            return {};
        }
        return Error(
            Error::PermissionDenied,
            QString("The file '%1' cannot be read: %2.").arg(path, QString::fromLocal8Bit(strerror(errno))),
            path);
    }
    return Error(Error::NotADatabase,
                 QString("'%1' is %2, not a data file.").arg(path, KindOf(status.st_mode)), path);
}

void RequireDataFile(const QString& path)
{
    if (std::optional<Error> problem = NoDataFileAt(path))
        throw *problem;
}

} // namespace tarn
