#include "Library.h"

#include <QScopedValueRollback>

#include <sqlite3.h>

namespace tarn {
namespace {

using LockWait = Library;

// SQLite's sleep is scripted: it takes no time, and moves the other user on.
TEST_F(LockWait, AWriterThatHasWaitedLongStillCatchesAShortGap)
{
    static std::function<void(int)> passTime;
    std::optional<Transaction> otherUser(std::in_place, database);
    int waited = 0;
    passTime = [&](int milliseconds) {
        waited += milliseconds;
        if (waited >= 1000 && waited < 1005)
            otherUser.reset();
    };
    const QScopedValueRollback scripted(
        sqlite3_vfs_find(nullptr)->xSleep, +[](sqlite3_vfs*, int microseconds) {
            passTime(microseconds / 1000);
            return microseconds;
        });

    gSqlEnvironment.lockWaitMilliseconds = 20'000;
    EXPECT_EQ(Database::Open(path).ExecuteStrict("INSERT INTO Author (Name) VALUES ('Patient')"), 1);
}

} // namespace
} // namespace tarn
