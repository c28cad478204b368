// The rows behind a recordset. Each has a key, which is also its bookmark.
#pragma once

#include "platform/db/sql/Plan.h"

namespace tarn {

class RowSet {
public:
    // Gets a row's place among the keys asked for, and its values.
    using Visitor = std::function<void(qsizetype, Values&)>;

    virtual ~RowSet() = default;

    // Visits these columns of the rows that still exist.
    virtual void Read(std::span<const qint64> keys, std::span<const int> columns,
                      const Visitor& visit) const = 0;
    // The place of the first of these rows that meets the criterion; -1 when none does.
    virtual qsizetype Search(std::span<const qint64> keys, const QString& criterion,
                             const Values& parameters) const = 0;
};

} // namespace tarn
