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

// Removes what ended runs have left under draft names in the folder: of the target, or of every file when it
// is empty. A draft that another process is writing stays.
void RemoveStaleDrafts(const QString& folder, const QString& target = {});

// A hidden name beside the target, under which its next content is built, and which this process claims while
// it lives. What ended runs have left under such names is removed first, and what this run leaves at the end.
class DraftFile {
public:
    explicit DraftFile(const QString& target);
    ~DraftFile();
    Q_DISABLE_COPY_MOVE(DraftFile)

    const QString& Path() const { return mPath; }

private:
    QString mPath;
    int mClaim; // the locked descriptor, or -1
};

// Gives the successor the target's permissions, and clears away the target's journal, which SQLite would
// play back into the successor. The target need not exist; nobody may have it open.
void PrepareSuccession(const QString& successor, const QString& target);
// In one step, replacing the target.
void RenameFile(const QString& path, const QString& target);
// Waits until the file's name has reached the disk.
void SyncFolderOf(const QString& path);

} // namespace tarn
