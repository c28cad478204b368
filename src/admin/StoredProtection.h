// Changing the password and the protection flags: first in the database, then in the process-wide values.
#pragma once

#include "core/ErrorLog.h"
#include "core/Protection.h"

namespace tarn {

// In the order of kProtectionFlags.
using Flags = std::array<bool, kProtectionFlags.size()>;

// The clear password of an older database is replaced by its hash when it matches. A failure to store that is
// logged under the source, and the answer stands.
bool TestPassword(const QString& typed, const QString& source = kLibrarySource);

// Takes over a password that another workstation has set since the start, so that it cannot be replaced or
// removed by somebody who does not know it.
void AdoptStoredPassword();

// Both take the stored form. Without any flag the password is removed too.
void StorePassword(const QString& password);
void StoreProtection(const QString& password, const Flags& flags);

} // namespace tarn
