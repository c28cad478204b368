/*
 * Counts the processes on a database's roster, or shuts the others out for the lifetime of an
 * ExclusiveUse.
 */
#include "platform/db/Roster.h"

#include "platform/db/engine/RosterEntry.h"

namespace tarn {

int CountUsers(const QString& databasePath)
{
    const std::shared_ptr<RosterEntry> entry = RosterEntry::Join(databasePath);
    // With no other owner in this process, the entry exists just for this call and must not count
    // as a user.
    const bool joinedOnlyToCount = entry.use_count() == 1;
    return entry->CountOthers() + (joinedOnlyToCount ? 0 : 1);
}

ExclusiveUse::ExclusiveUse(const QString& databasePath) : mEntry(RosterEntry::Join(databasePath))
{
    // If this throws, the destructor does not run, but the entry is still released.
    mEntry->ShutOutOthers();
}

ExclusiveUse::~ExclusiveUse()
{
    mEntry->AdmitOthers();
}

} // namespace tarn
