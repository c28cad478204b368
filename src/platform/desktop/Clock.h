// The time of day, pauses and interval timers. Tests put a scripted clock in the system's place.
#pragma once

#include "platform/db/DateTime.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

namespace tarn {

class Clock {
public:
    virtual ~Clock() = default;

    virtual DateTime Now() const = 0;
    virtual void Pause(std::chrono::milliseconds duration) = 0;
    // Ticks for as long as the result lives.
    virtual std::unique_ptr<QObject> Repeat(std::chrono::milliseconds interval,
                                            std::function<void()> tick) = 0;
};

// Null brings the system's clock back.
void SetClock(Clock* clock);

DateTime Now();
QDate Today();
// Blocks the thread, so that a message or a progress bar can be read.
void Pause(std::chrono::milliseconds duration);

// Calls a function at every interval of the clock in use. The function may stop or destroy its ticker.
class Ticker {
public:
    Ticker(std::chrono::milliseconds interval, std::function<void()> tick);
    Q_DISABLE_COPY_MOVE(Ticker)

    // Begins a whole interval, also when already running.
    void Start();
    void Stop();
    bool IsRunning() const;

private:
    std::chrono::milliseconds mInterval;
    std::function<void()> mTick;
    std::unique_ptr<QObject> mRepetition;
};

} // namespace tarn
