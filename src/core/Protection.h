// The password and the protection flags, from the database into the process-wide values.
#pragma once

namespace tarn {

// A database without a security row leaves the values as they are.
void LoadProtection();

} // namespace tarn
