/*
 * Opens a file for reading only after looking at what lies at its path, and returns the reason as
 * an Error instead of throwing it.
 */
#include "platform/db/FileToRead.h"

#include <QFile>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace tarn {

std::optional<Error> OpenToRead(QFile& file)
{
    const auto unreadable = [](const QString& reason) {
        return Error(Error::PermissionDenied, "The file cannot be read: " + reason + u'.');
    };
    struct stat status {};
    if (stat(QFile::encodeName(file.fileName()).constData(), &status) != 0) {
        // Kept at once, because the calls that follow may overwrite errno.
        const int failure = errno;
        // ENOTDIR means that a part of the path is a file and not a folder, so nothing can lie
        // below it.
        if (failure == ENOENT || failure == ENOTDIR || file.fileName().isEmpty())
            return Error(Error::FileNotFound, "The file was not found.");
        return unreadable(QString::fromLocal8Bit(strerror(failure)));
    }
    if (S_ISDIR(status.st_mode))
        return unreadable("it is a folder");
    if (!S_ISREG(status.st_mode))
        return unreadable("it is no ordinary file");
    if (!file.open(QIODevice::ReadOnly))
        return unreadable(file.errorString());
    return {};
}

} // namespace tarn
