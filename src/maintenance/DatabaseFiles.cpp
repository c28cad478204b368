#include "maintenance/DatabaseFiles.h"

#include "platform/db/Database.h"

#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace tarn {
namespace {

std::optional<struct stat> StatusOf(const QString& path)
{
    struct stat status {};
    return stat(QFile::encodeName(path).constData(), &status) == 0 ? std::optional(status) : std::nullopt;
}

void RemoveJournals(const QString& database)
{
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        QFile journal(database + suffix);
        if (journal.exists() && !journal.remove())
            throw Error(Error::PermissionDenied,
                        QString("The file '%1' cannot be removed.").arg(journal.fileName()));
    }
}

// Reading a database undoes its interrupted write, after which it is whole without its journal.
void RecoverIfDatabase(const QString& path)
{
    try {
        Database::Open(path);
    } catch (const Error& error) {
        if (error.Number() != Error::NotADatabase && error.Number() != Error::Damaged)
            throw;
    }
}

void CopyPermissions(const struct stat& model, const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // Only the superuser may give a file away, and some volumes know neither owners nor permissions.
    if (chown(name.constData(), model.st_uid, model.st_gid) != 0)
        std::ignore = chown(name.constData(), static_cast<uid_t>(-1), model.st_gid);
    chmod(name.constData(), model.st_mode & ALLPERMS);
}

} // namespace

bool IsSameFile(const QString& one, const QString& other)
{
    const auto first = StatusOf(one);
    const auto second = StatusOf(other);
    return first && second && first->st_dev == second->st_dev && first->st_ino == second->st_ino;
}

QString RealPath(const QString& path)
{
    const QFileInfo file(path);
    return file.exists() ? file.canonicalFilePath() : file.absoluteFilePath();
}

void RequireWritable(const QString& path)
{
    const QFileInfo file(RealPath(path));
    if (!file.isFile())
        throw Error(Error::FileNotFound, QString("'%1' is not a file.").arg(path));
    // The superuser may write anything, but should still heed a file that was marked read-only.
    const bool marked = !(file.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
    if (marked || !file.isWritable() || !QFileInfo(file.path()).isWritable())
        throw Error(Error::ReadOnly, QString("The file '%1' is read-only.").arg(path));
}

DraftFile::DraftFile(const QString& target)
{
    const QFileInfo file(target);
    QDir folder = file.absoluteDir();
    const QString stem = u'.' + file.fileName() + ".draft";
    const QRegularExpression leftover(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(stem) + R"(\d+(-journal|\.lock)?)"));
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden).filter(leftover))
        folder.remove(name);
    // With a name of its own, a run can never put another workstation's unfinished draft in place.
    mPath = folder.filePath(stem + QString::number(QRandomGenerator::system()->generate()));
}

DraftFile::~DraftFile()
{
    QFile::remove(mPath);
}

void PrepareSuccession(const QString& successor, const QString& target)
{
    if (const auto status = StatusOf(target)) {
        RecoverIfDatabase(target);
        CopyPermissions(*status, successor);
    }
    RemoveJournals(target);
}

void RenameFile(const QString& path, const QString& target)
{
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) != 0) {
        const QString reason = qt_error_string();
        throw Error(Error::IoFailure, QString("The file '%1' cannot be written: %2.").arg(target, reason));
    }
}

void SyncFolderOf(const QString& path)
{
    // Not every volume can do this, and the file is whole under either name.
    const int folder = open(QFile::encodeName(QFileInfo(path).path()).constData(), O_RDONLY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

} // namespace tarn
