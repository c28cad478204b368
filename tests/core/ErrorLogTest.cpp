/*
 * Checks that a failure is written to the log and told to gErrorNotifier, even if the log file or
 * the notifier fails in turn. Trap runs an action and returns false when it throws.
 */
#include "core/ErrorLog.h"

#include "support/Sandbox.h"

namespace tarn {
namespace {

using ErrorLog = Sandbox;

TEST_F(ErrorLog, TheTrapAppendsOneLineForEachFailure)
{
    EXPECT_TRUE(Trap("frmMain", [] {}));
    // The line break becomes a space, which keeps the entry on one line, and %2 must not be taken
    // for a placeholder.
    EXPECT_FALSE(Trap("frmMain", [] { throw Error(3075, "Near \"%2\",\nZoë"); }));
    clock.Set(At("2026-12-17"));
    EXPECT_FALSE(Trap("frmEdit", [] { throw std::out_of_range("index"); }));

    EXPECT_EQ(TakeLog(), "3075,\"Near \"%2\", Zoë\",\"frmMain\",#2026-12-16 10:00:00#\r\n"
                         "51,\"index\",\"frmEdit\",#2026-12-17#\r\n");
}

TEST_F(ErrorLog, TheUserIsToldAlsoWhenTheDiskIsFull)
{
    std::vector<std::pair<int, bool>> told;
    gErrorNotifier = [&](const Error& error, bool logged) { told.emplace_back(error.Number(), logged); };
    LogError(5, "first", "frmMain");
    TakeLog();
    // Writes to /dev/full fail for lack of space. The log has to be taken first, as link() does
    // not replace a file.
    ASSERT_TRUE(QFile::link("/dev/full", ErrorLogPath()));
    LogError(6, "second", "frmMain");
    QFile::remove(ErrorLogPath());

    EXPECT_THAT(told, testing::ElementsAre(std::pair(5, true), std::pair(6, false)));
}

TEST_F(ErrorLog, AFailingNotifierNeitherRecursesNorEscapes)
{
    int calls = 0;
    gErrorNotifier = [&](const Error&, bool) {
        ++calls;
        LogError(6, "while telling", "frmErrorLog");
        throw Error(7, "from the notifier");
    };
    LogError(5, "first", "frmMain");
    LogError(5, "second", "frmMain");

    // The LogError inside the notifier does not notify again, and the second outer call still
    // notifies after the first one's throw.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(TakeLog().count("\r\n"), 4);
}

} // namespace
} // namespace tarn
