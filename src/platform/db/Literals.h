// Values written into statement text, for the pieces of a query that are kept as text. Prefer parameters.
#pragma once

#include "platform/db/DateTime.h"

namespace tarn {

// Between double quotes, with those inside doubled.
QString TextLiteral(const QString& text);
// #12/1/26# or #12/1/26 5:30:00 PM#; the year has four digits when two would be read as another century.
QString DateLiteral(DateTime moment);

} // namespace tarn
