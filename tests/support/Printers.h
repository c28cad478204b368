// Readable failure messages for the types that tests compare.
#pragma once

#include "platform/db/Value.h"

#include <gmock/gmock.h>

#include <ostream>

// GoogleTest finds PrintTo through the namespace of the argument's type, so the Qt types need
// theirs here, outside tarn. The quotes make an empty text or outer blanks visible.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(QDate date, std::ostream* out)
{
    *out << date.toString(Qt::ISODate).toStdString();
}

namespace tarn {

inline void PrintTo(DateTime moment, std::ostream* out)
{
    *out << moment.ToIso().toStdString();
}

inline void PrintTo(Currency amount, std::ostream* out)
{
    *out << amount.ToText().toStdString();
}

// Null and text values both print without quotes.
inline void PrintTo(const Value& value, std::ostream* out)
{
    *out << (value.IsNull() ? "Null" : value.ToText().toStdString());
}

} // namespace tarn
