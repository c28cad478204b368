/*
 * Checks that a later instance of the same name detects the first and can summon it, and that the
 * name is free again once its holder ends or is killed.
 */
#include "platform/desktop/SingleInstance.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <csignal>

namespace tarn {
namespace {

void ExpectSummons(SingleInstance& first, const QString& name)
{
    // The spy must listen before the summons is sent, or wait could miss it.
    QSignalSpy summoned(&first, &SingleInstance::Summoned);
    SingleInstance later(name);
    EXPECT_FALSE(first.AnotherIsRunning());
    ASSERT_TRUE(later.AnotherIsRunning());
    later.SummonOther();
    EXPECT_TRUE(summoned.wait(60000));
}

TEST(SingleInstance, LaterOnesSummonTheFirstUntilItEnds)
{
    {
        SingleInstance first("summons");
        ExpectSummons(first, "summons");
        ExpectSummons(first, "summons");
    }
    EXPECT_FALSE(SingleInstance("summons").AnotherIsRunning());
}

TEST(SingleInstance, AKilledOneLeavesNothingInTheWay)
{
    const auto startAndDie = [] {
        const SingleInstance doomed("killed");
        // SIGKILL runs no destructors, so whatever the instance holds is left to the system;
        // EXPECT_EXIT confines the death to a child process.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(startAndDie(), testing::KilledBySignal(SIGKILL), "");

    SingleInstance next("killed");
    ExpectSummons(next, "killed");
}

} // namespace
} // namespace tarn
