// What a recordset holds. A copy is a second cursor over the same rows.
#pragma once

#include "platform/db/engine/Keyset.h"

namespace tarn {

struct Recordset::State {
    std::shared_ptr<Connection> connection;
    QString source;
    Values parameters;

    std::vector<Column> columns;
    std::shared_ptr<const RowSet> rows;
    std::shared_ptr<const Keyset> table; // the same rows, when they can be changed
    QList<qint64> keys;

    int position = -1;             // kept while adding, to return to
    std::optional<Values> current; // empty when the row is gone

    EditMode mode = EditMode::None;
    Keyset::Changes changes;

    // Pages of neighbouring rows for ValueAt, by their first position. A row that is gone has no values.
    QMap<int, std::vector<Values>> pages;

    // Visits all columns of the rows.
    void Read(std::span<const qint64> wanted, const RowSet::Visitor& visit) const;
    std::optional<Values> ReadRow(qint64 key) const;
    void RequireColumn(int index) const;
    void RequireRow() const;
    const Keyset& Table() const;
};

} // namespace tarn
