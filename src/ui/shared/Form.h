// Puts a window's event handlers inside the error trap.
#pragma once

#include "core/ErrorLog.h"

#include <type_traits>

namespace tarn {

// Whatever is connected to a signal or an event goes through Handler, so that no exception reaches the event
// loop. A failure is logged under the form's name, and the handler gives a default result, such as false.
class Form {
protected:
    explicit Form(QString name) : mName(std::move(name)) {}

    const QString& FormName() const { return mName; }

    template <class Function>
    auto Handler(Function function) const
    {
        return Trapped(std::function(std::move(function)));
    }

    template <class Self, class Result, class... Arguments>
    auto Handler(Result (Self::*method)(Arguments...))
    {
        return Trapped(
            std::function<Result(Arguments...)>(std::bind_front(method, static_cast<Self*>(this))));
    }

private:
    template <class Result, class... Arguments>
    auto Trapped(std::function<Result(Arguments...)> function) const
    {
        return [source = mName, function = std::move(function)](Arguments... arguments) {
            if constexpr (std::is_void_v<Result>) {
                Trap(source, [&] { function(arguments...); });
            } else {
                Result result{};
                Trap(source, [&] { result = function(arguments...); });
                return result;
            }
        };
    }

    QString mName;
};

} // namespace tarn
