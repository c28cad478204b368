// What statements need from the world above the database layer. The desktop layer sets it.
#pragma once

#include "platform/db/DateTime.h"
#include "platform/db/Value.h"

#include <functional>
#include <optional>

namespace tarn {

struct SqlEnvironment {
    // Now() and Date(), also as a field's default. Unset: the system clock.
    std::function<DateTime()> now;
    // A date joined to a text with "&". Unset: month/day/year.
    std::function<QString(DateTime)> dateToText;
    // The value of a name that is no field, such as an option that a stored query reads. Unset: none.
    std::function<std::optional<Value>(const QString& name)> namedValue;
    // How long a connection opened from now on waits for another user's lock.
    int lockWaitMilliseconds = 5000;
    // The text that stands in for a stored query of the file at that path, in place of what the file holds
    // under that name or where it holds nothing. Unset, or no text: the file's own.
    std::function<std::optional<QString>(const QString& path, const QString& name)> queryStandIn;
};

inline SqlEnvironment gSqlEnvironment;

} // namespace tarn
