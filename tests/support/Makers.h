// Values for tests, from their plain texts.
#pragma once

#include "platform/db/Value.h"

namespace tarn {

// "2026-12-16", "2026-12-16 09:00" or "2026-12-16 09:00:30".
inline DateTime At(const QString& text)
{
    return DateTime::FromIso(text).value();
}

inline QDate Day(const QString& text)
{
    return At(text).Date();
}

inline Currency Amount(const QString& text)
{
    return Currency::FromText(text).value();
}

} // namespace tarn
