// How a connection waits for another user's lock.
#pragma once

struct sqlite3;

namespace tarn {

// SQLite's own timeout tries ever more rarely, so that whoever has waited longest loses to every newcomer.
// This one keeps trying at one short pace, which gives all who wait the same chance.
void WaitForLocks(sqlite3* handle, int milliseconds);

} // namespace tarn
