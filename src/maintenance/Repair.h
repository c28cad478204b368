// Repair and compaction of a database file.
#pragma once

#include <QString>

#include <functional>

namespace tarn {

// Replaces the file by a sound and compact one, or throws and leaves it as it is. No other process may have
// it open, and this one must hold no connection to it. `compacting` is called once the file has been
// examined.
void RepairDatabase(
    const QString& databasePath, const std::function<void()>& compacting = [] {});

} // namespace tarn
