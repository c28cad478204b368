/*
 * Tries tickers on the sandbox clock, moved by hand with Advance, and in real time under an event
 * loop.
 */
#include "platform/db/Environment.h"
#include "support/Sandbox.h"

#include <QTest>

namespace tarn {
namespace {

using namespace std::chrono_literals;
using Tickers = Sandbox;

TEST_F(Tickers, FireInOrderAtTheirOwnMoments)
{
    QStringList ticks;
    const auto note = [&](const char* name) { ticks << name + Now().Time().toString(" m:ss"); };
    Ticker slow(25s, [&] { note("slow"); });
    Ticker fast(10s, [&] { note("fast"); });
    slow.Start();
    fast.Start();
    clock.Advance(35s);
    // Starting a running ticker counts its interval afresh: from 0:35 the next slow tick falls at
    // 1:00, not at 0:50.
    slow.Start();
    fast.Stop();
    clock.Advance(30s);

    EXPECT_EQ(ticks.join(", "), "fast 0:10, fast 0:20, slow 0:25, fast 0:30, slow 1:00");
    EXPECT_EQ(gSqlEnvironment.now(), At("2026-12-16 10:01:05"));
}

TEST(SystemClock, LetsATickDestroyItsTicker)
{
    int ticks = 0;
    std::unique_ptr<Ticker> ticker;
    ticker = std::make_unique<Ticker>(1ms, [&] {
        // The third call destroys its own ticker, and the increment after it still runs, hence 3.
        if (ticks == 2)
            ticker.reset();
        ++ticks;
    });
    ticker->Start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ticker; }, 60000));
    EXPECT_EQ(ticks, 3);
}

} // namespace
} // namespace tarn
