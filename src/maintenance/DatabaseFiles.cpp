#include "maintenance/DatabaseFiles.h"

#include "platform/db/DataFile.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <set>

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

// A draft's claim: a lock that its writer holds for as long as it lives, on a file of its own that nothing
// else opens, since closing any descriptor of a file drops the process's locks on it. A crash drops it too.
QString ClaimOf(const QString& draft)
{
    return draft + ".claim";
}

// The drafts that this process writes, whose claims it must not open: its own locks never stop it.
std::set<QString>& OwnDrafts()
{
    static std::set<QString> drafts;
    return drafts;
}

bool Lock(int file)
{
    struct flock whole = {.l_type = F_WRLCK, .l_whence = SEEK_SET, .l_start = 0, .l_len = 0};
    return fcntl(file, F_SETLK, &whole) == 0;
}

// Locked under another name and then renamed, so that nobody ever finds the claim unlocked. Where the folder
// cannot be written or locked, the draft goes unclaimed; the copy itself then says what is wrong.
int Claim(const QString& draft)
{
    const QByteArray claim = QFile::encodeName(ClaimOf(draft));
    const QByteArray pending = claim + ".new";
    const int file = open(pending.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (file < 0)
        return -1;
    if (!Lock(file) || std::rename(pending.constData(), claim.constData()) != 0) {
        unlink(pending.constData());
        close(file);
        return -1;
    }
    OwnDrafts().insert(draft);
    return file;
}

void Release(const QString& draft, int claim)
{
    if (claim < 0)
        return;
    unlink(QFile::encodeName(ClaimOf(draft)).constData());
    close(claim);
    OwnDrafts().erase(draft);
}

// Whether a writer in the folder could have claimed its draft.
bool CanClaimIn(const QDir& folder)
{
    const QString probe =
        folder.filePath(".probe.draft" + QString::number(QRandomGenerator::system()->generate()));
    const int claim = Claim(probe);
    Release(probe, claim);
    return claim >= 0;
}

// A draft is stale when its claim, and the claim that its writer may have been about to put in place, can be
// locked: the writer has ended. One without any claim was left by a writer that has ended as well, unless the
// volume cannot lock at all.
void RemoveIfStale(const QString& draft, const std::function<bool()>& claimable)
{
    if (OwnDrafts().contains(draft))
        return;
    const QByteArray claim = QFile::encodeName(ClaimOf(draft));
    const QByteArray claims[] = {claim, claim + ".new"};
    std::vector<int> held;
    const auto release = qScopeGuard([&] { std::ranges::for_each(held, close); });
    for (const QByteArray& name : claims) {
        const int file = open(name.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        if (file >= 0)
            held.push_back(file);
        if (file >= 0 ? !Lock(file) : errno != ENOENT)
            return;
    }
    if (held.empty() && !claimable())
        return;
    for (const char* suffix : {"", "-journal", ".lock"})
        QFile::remove(draft + suffix);
    for (const QByteArray& name : claims)
        unlink(name.constData());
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
    RequireDataFile(path);
    const QFileInfo file(RealPath(path));
    // The superuser may write anything, but should still heed a file that was marked read-only.
    const bool marked = !(file.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
    if (marked || !file.isWritable() || !QFileInfo(file.path()).isWritable())
        throw Error(Error::ReadOnly, QString("The file '%1' is read-only.").arg(path), path);
}

void RemoveStaleDrafts(const QString& folder, const QString& target)
{
    const QString stem = target.isEmpty() ? R"(\..+)" : QRegularExpression::escape(u'.' + target);
    const QRegularExpression draft(QRegularExpression::anchoredPattern(stem + R"(\.draft\d+)"));
    const QRegularExpression part(
        QRegularExpression::anchoredPattern(R"((.+\.draft\d+)(-journal|\.lock|\.claim(\.new)?)?)"));
    const QDir dir(folder);
    QStringList drafts;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch match = part.match(name);
        if (match.hasMatch() && draft.match(match.captured(1)).hasMatch() &&
            !drafts.contains(match.captured(1)))
            drafts += match.captured(1);
    }
    std::optional<bool> claimable;
    const auto canClaim = [&] {
        if (!claimable)
            claimable = CanClaimIn(dir);
        return *claimable;
    };
    for (const QString& name : drafts)
        RemoveIfStale(dir.filePath(name), canClaim);
}

DraftFile::DraftFile(const QString& target)
{
    const QFileInfo file(target);
    const QDir folder = file.absoluteDir();
    // With a name of its own, a run can never put another workstation's unfinished draft in place.
    mPath = folder.filePath(u'.' + file.fileName() + ".draft" +
                            QString::number(QRandomGenerator::system()->generate()));
    mClaim = Claim(mPath);
    RemoveStaleDrafts(folder.path(), file.fileName());
}

DraftFile::~DraftFile()
{
    QFile::remove(mPath);
    Release(mPath, mClaim);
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
