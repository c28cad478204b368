// This process's place on a roster: a lock on one byte of a file beside the database. The system drops the
// lock when the process dies, and the last user to leave removes the file.
#pragma once

#include <QString>

#include <memory>

struct stat;

namespace tarn {

class RosterEntry {
public:
    // One entry serves all connections of the process. Where the lock file cannot be written, as in a
    // read-only folder or by a user who may only read the database, the entry holds no place.
    static std::shared_ptr<RosterEntry> Join(const QString& databasePath);

    explicit RosterEntry(const QString& databasePath);
    ~RosterEntry();
    Q_DISABLE_COPY_MOVE(RosterEntry)

    int CountOthers() const;
    void ShutOutOthers();
    void AdmitOthers();

private:
    bool TryToJoin();
    bool TakeModeOf(const struct stat& database);
    bool SetLock(short type, int first, int count) const;
    bool FileIsInPlace() const;
    void Close();

    QString mDatabasePath;
    QByteArray mLockPath;
    int mFile = -1;
    int mPlace = -1;
};

} // namespace tarn
