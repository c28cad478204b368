/*
 * Keeps simulated elapsed time, which Advance moves from one due tick to the next, and derives the
 * time of day from it. Due times are in elapsed time, so Set cannot disturb them.
 */
#include "support/ScriptedClock.h"

#include <algorithm>

namespace tarn {

using std::chrono::milliseconds;

ScriptedClock::ScriptedClock(DateTime now) : mSetTo(now)
{
    SetClock(this);
}

ScriptedClock::~ScriptedClock()
{
    SetClock(nullptr);
}

void ScriptedClock::Set(DateTime now)
{
    mSetTo = now;
    mElapsedWhenSet = mElapsed;
}

void ScriptedClock::Advance(milliseconds duration)
{
    const milliseconds until = mElapsed + duration;
    while (FireNext(until)) {
    }
    mElapsed = std::max(mElapsed, until); // a tick may itself have advanced the clock
}

DateTime ScriptedClock::Now() const
{
    // Drops part seconds: 1999 ms after being set, the clock is one second on.
    return mSetTo.AddSeconds((mElapsed - mElapsedWhenSet) / std::chrono::seconds(1));
}

std::unique_ptr<QObject> ScriptedClock::Repeat(milliseconds interval, std::function<void()> tick)
{
    auto handle = std::make_unique<QObject>();
    mRepetitions.push_back({handle.get(), interval, mElapsed + interval, std::move(tick)});
    return handle;
}

bool ScriptedClock::FireNext(milliseconds until)
{
    // Destroying the handle that Repeat returned ends the repetition.
    std::erase_if(mRepetitions, [](const Repetition& repetition) { return !repetition.handle; });
    const auto next = std::ranges::min_element(mRepetitions, {}, &Repetition::due);
    if (next == mRepetitions.end() || next->due > until)
        return false;
    mElapsed = next->due;
    // Moved on before the tick runs, so that a nested Advance does not fire it again.
    next->due += next->interval;
    const auto tick = next->tick; // a copy, because the tick may start or stop tickers
    tick();
    return true;
}

} // namespace tarn
