// Rows that are fetched by the keys of their first table whenever they are wanted.
#pragma once

#include "platform/db/Error.h"
#include "platform/db/engine/RowSet.h"

#include <QMap>

namespace tarn {

Error RecordDeleted();

class Keyset : public RowSet {
public:
    // Values by the name of their field in the table.
    using Changes = QMap<QString, Value>;

    Keyset(std::shared_ptr<Connection> connection, sql::SelectPlan plan, Values parameters);

    QList<qint64> Keys() const;
    void Read(std::span<const qint64> keys, std::span<const int> columns,
              const Visitor& visit) const override;
    qsizetype Search(std::span<const qint64> keys, const QString& criterion,
                     const Values& parameters) const override;

    // The rest is for a selection from a single table.
    bool IsUpdatable() const { return mPlan.singleTable; }
    // Empty for a computed column.
    const QString& FieldOf(int column) const { return mPlan.outputs[column].field; }
    Changes Defaults() const;
    // Both return the row's key, which an update may have changed.
    qint64 Insert(const Changes& changes) const;
    qint64 Update(qint64 key, const Changes& changes) const;
    void Delete(qint64 key) const;

private:
    QString RowsSql(const QStringList& columns, const QString& condition) const;
    QStringList ValueSql(const Changes& changes) const;
    qint64 Write(const QString& sql, qint64 key, const Changes& changes) const;

    std::shared_ptr<Connection> mConnection;
    sql::SelectPlan mPlan;
    Values mParameters;
};

} // namespace tarn
