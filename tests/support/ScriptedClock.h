// A clock that moves only when a test moves it. It is the clock in use while it lives.
#pragma once

#include "platform/desktop/Clock.h"

#include <QPointer>

#include <vector>

namespace tarn {

class ScriptedClock : public Clock {
public:
    explicit ScriptedClock(DateTime now);
    ~ScriptedClock() override;
    Q_DISABLE_COPY_MOVE(ScriptedClock)

    // Like a user setting the clock: no ticker fires, and their intervals run on.
    void Set(DateTime now);
    // Fires the tickers that fall due, in order, each at its own moment.
    void Advance(std::chrono::milliseconds duration);

    DateTime Now() const override;
    void Pause(std::chrono::milliseconds) override {}
    std::unique_ptr<QObject> Repeat(std::chrono::milliseconds interval, std::function<void()> tick) override;

private:
    struct Repetition {
        QPointer<QObject> handle;
        std::chrono::milliseconds interval;
        std::chrono::milliseconds due;
        std::function<void()> tick;
    };

    bool FireNext(std::chrono::milliseconds until);

    std::chrono::milliseconds mElapsed{0};
    std::chrono::milliseconds mElapsedWhenSet{0};
    DateTime mSetTo;
    std::vector<Repetition> mRepetitions;
};

} // namespace tarn
