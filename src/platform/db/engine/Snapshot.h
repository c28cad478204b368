// Rows that were read once and are held in memory. A row's key is its position.
#pragma once

#include "platform/db/engine/RowSet.h"

namespace tarn {

std::vector<Values> ReadAllRows(Connection& connection, const sql::SelectPlan& plan,
                                const Values& parameters);

class Snapshot : public RowSet {
public:
    Snapshot(std::shared_ptr<Connection> connection, const sql::SelectPlan& plan, const Values& parameters);

    QList<qint64> Keys() const;
    void Read(std::span<const qint64> keys, std::span<const int> columns,
              const Visitor& visit) const override;
    qsizetype Search(std::span<const qint64> keys, const QString& criterion,
                     const Values& parameters) const override;

private:
    std::shared_ptr<Connection> mConnection;
    std::vector<Column> mColumns;
    std::vector<Values> mRows;
};

} // namespace tarn
