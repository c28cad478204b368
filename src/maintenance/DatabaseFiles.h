// Puts one database file in another's place, so that a crash at any moment leaves the old or the new one
// whole.
#pragma once

#include <QString>

namespace tarn {

// Under any spelling, links included. False when either does not exist.
bool IsSameFile(const QString& one, const QString& other);
// Absolute, and with links followed when the file exists.
QString RealPath(const QString& path);
// Throws unless this is a file that may be changed, in a folder that may be changed.
void RequireWritable(const QString& path);

// A hidden name beside the target, under which its next content is built. What a crashed run has left under
// such a name is removed first, and what this run leaves is removed at the end.
class DraftFile {
public:
    explicit DraftFile(const QString& target);
    ~DraftFile();
    Q_DISABLE_COPY_MOVE(DraftFile)

    const QString& Path() const { return mPath; }

private:
    QString mPath;
};

// Gives the successor the target's permissions, and clears away the target's journal, which SQLite would
// play back into the successor. The target need not exist; nobody may have it open.
void PrepareSuccession(const QString& successor, const QString& target);
// In one step, replacing the target.
void RenameFile(const QString& path, const QString& target);
// Waits until the file's name has reached the disk.
void SyncFolderOf(const QString& path);

} // namespace tarn
