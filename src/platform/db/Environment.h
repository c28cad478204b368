// What statements need from the world above the database layer. The desktop layer sets it.
#pragma once

#include "platform/db/DateTime.h"

#include <functional>

namespace tarn {

struct SqlEnvironment {
    // Now() and Date(), also as a field's default. Unset: the system clock.
    std::function<DateTime()> now;
    // A date joined to a text with "&". Unset: month/day/year.
    std::function<QString(DateTime)> dateToText;
};

inline SqlEnvironment gSqlEnvironment;

} // namespace tarn
