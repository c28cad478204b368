// Translated statements: SQLite text, with what the rest of the layer must know to run it.
#pragma once

#include "platform/db/Recordset.h"
#include "platform/db/engine/Catalogue.h"
#include "platform/db/sql/Typed.h"

namespace tarn::sql {

// ?1 is kept for row keys; a statement's own parameters follow.
constexpr int kFirstParameter = 2;

struct Output {
    Column column;
    Typed value;
    QString field;  // the table's field, when the column is nothing more than that
    int weight = 1; // the size of the expression once SQLite has unfolded the queries below it
};

struct SortKey {
    Typed value;
    bool descending = false;
};

// One number that names a row of a table for good. A key of one or two whole numbers is packed into it,
// since SQLite gives the row number of a deleted row to the next one unless it is an AutoNumber.
class RowKey {
public:
    RowKey(const TableDef& table, const QString& alias);

    QString Sql() const;
    // The condition that a row has the key which the expression gives.
    QString Matches(const QString& key) const;

private:
    QStringList mColumns;
};

struct SelectPlan {
    std::vector<Output> outputs;
    bool distinct = false;
    QString from;
    QStringList conditions;
    QString grouping;
    std::vector<SortKey> order;
    std::optional<qint64> top;

    // Set when each row stems from one row of the first table.
    TablePointer keyTable;
    QString keyAlias;
    QStringList joins; // the conditions that find the other tables' rows
    bool singleTable = false;

    std::vector<Column> Columns() const;
    QStringList OutputSql() const;
    // The selection with other columns, which are named c0, c1 and so on.
    QString Sql(const QStringList& columns, bool ordered) const;
    QString Sql() const { return Sql(OutputSql(), true); }
};

struct ActionPlan {
    TablePointer table;
    QString createSql; // run first
    QString sql;       // of an update or delete: ends in a condition
    // Of an update or delete: the numbers of the rows that it meets, and the condition for row ?1 alone.
    QString rowsSql;
    QString oneRow;
};

} // namespace tarn::sql
