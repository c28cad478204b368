// Who has a database open. A process is on a file's roster while any of its connections to it is open.
#pragma once

#include <QString>

#include <memory>

namespace tarn {

class RosterEntry;

// The processes on the roster, this one included if it is there.
int CountUsers(const QString& databasePath);

// Keeps every other process from opening the database, so that its file can be replaced.
class ExclusiveUse {
public:
    // Throws FileInUse when another process is on the roster.
    explicit ExclusiveUse(const QString& databasePath);
    ~ExclusiveUse();
    Q_DISABLE_COPY_MOVE(ExclusiveUse)

private:
    std::shared_ptr<RosterEntry> mEntry;
};

} // namespace tarn
