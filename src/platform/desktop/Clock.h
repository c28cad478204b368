// The time of day, pauses and interval timers. Tests put a scripted clock in the system's place.
#pragma once

#include "platform/db/DateTime.h"

#include <chrono>
#include <functional>

namespace tarn {

DateTime Now();
QDate Today();
// Blocks the thread, so that a message or a progress bar can be read.
void Pause(std::chrono::milliseconds duration);

// Calls a function at every interval of the clock in use. The function may stop or destroy its ticker.
class Ticker {
public:
    Ticker(std::chrono::milliseconds interval, std::function<void()> tick);
    ~Ticker();
    Q_DISABLE_COPY_MOVE(Ticker)

    // Begins a whole interval, also when already running.
    void Start();
    void Stop();
    bool IsRunning() const;
};

} // namespace tarn
