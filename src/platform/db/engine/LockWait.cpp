#include "platform/db/engine/LockWait.h"

#include <QDeadlineTimer>

#include <sqlite3.h>

namespace tarn {
namespace {

int TryAgain(void* milliseconds, int triesSoFar)
{
    thread_local QDeadlineTimer deadline;
    if (triesSoFar == 0)
        deadline.setRemainingTime(reinterpret_cast<intptr_t>(milliseconds));
    if (deadline.hasExpired())
        return 0;
    // Of uneven length, or two users could stay in step.
    unsigned char chance = 0;
    sqlite3_randomness(sizeof chance, &chance);
    sqlite3_sleep(1 + chance % 4);
    return 1;
}

} // namespace

void WaitForLocks(sqlite3* handle, int milliseconds)
{
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the handler's one argument carries the number itself
    sqlite3_busy_handler(handle, TryAgain, reinterpret_cast<void*>(intptr_t{milliseconds}));
}

} // namespace tarn
