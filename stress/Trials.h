// The three trials. Each prints its figures, and throws when a promise was broken.
#pragma once

#include <QString>

#include <stdexcept>

namespace tarn {

void TryConcurrentWriters(const QString& folder);
void TryKills(const QString& folder);
// Mounts a volume on the folder, so it needs a mount namespace of its own.
void TryBadDisks(const QString& folder);

inline void Require(bool kept, const QString& complaint)
{
    if (!kept)
        throw std::runtime_error(complaint.toStdString());
}

} // namespace tarn
