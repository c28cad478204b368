/*
 * Sends each request for the time, a pause or a repetition to the clock that TheClock() picks at
 * that moment: the one given to SetClock, else the system's. The given clock is not owned, so it
 * must outlive its use. A Ticker that already runs keeps ticking by the clock it was started on.
 */
#include "platform/desktop/Clock.h"

#include "platform/db/Environment.h"

#include <QDateTime>
#include <QTimer>

#include <thread>

namespace tarn {
namespace {

class SystemClock : public Clock {
public:
    DateTime Now() const override
    {
        // Read once, so that date and time cannot fall on two sides of midnight.
        const QDateTime now = QDateTime::currentDateTime();
        return {now.date(), now.time()};
    }

    void Pause(std::chrono::milliseconds duration) override { std::this_thread::sleep_for(duration); }

    std::unique_ptr<QObject> Repeat(std::chrono::milliseconds interval, std::function<void()> tick) override
    {
        auto timer = std::make_unique<QTimer>();
        timer->setTimerType(Qt::PreciseTimer);
        timer->callOnTimeout(std::move(tick));
        timer->start(interval);
        return timer;
    }
};

Clock* gReplacement = nullptr;

Clock& TheClock()
{
    static SystemClock system;
    return gReplacement ? *gReplacement : system;
}

} // namespace

void SetClock(Clock* clock)
{
    gReplacement = clock;
    gSqlEnvironment.now = Now;
}

DateTime Now()
{
    return TheClock().Now();
}

QDate Today()
{
    return Now().Date();
}

void Pause(std::chrono::milliseconds duration)
{
    TheClock().Pause(duration);
}

Ticker::Ticker(std::chrono::milliseconds interval, std::function<void()> tick)
    : mInterval(interval), mTick(std::move(tick))
{
}

void Ticker::Start()
{
    // Passes a copy of the function, so that Start can be called again.
    mRepetition = TheClock().Repeat(mInterval, mTick);
}

void Ticker::Stop()
{
    mRepetition.reset();
}

bool Ticker::IsRunning() const
{
    return mRepetition != nullptr;
}

} // namespace tarn
