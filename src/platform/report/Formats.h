// The ways in which a report file can ask for a value to be written, all by the current region.
#pragma once

#include "platform/db/Value.h"

namespace tarn::report {

struct Format {
    QStringView name;
    QString (*write)(const Value& value); // never given Null
    bool isFigure;                        // a number, date or time: never empty and never wrapped
};

// The empty name is plain text. An unknown name throws.
const Format& FormatNamed(const QString& name);

// 0.08875 as 8.875: a rate has more decimals than a Currency holds, its percentage has not.
Currency ToPercent(const Value& rate);

} // namespace tarn::report
