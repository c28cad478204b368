// The descriptions of tables, fields, indexes and relations.
#pragma once

#include "platform/db/Error.h"
#include "platform/db/Value.h"

#include <QStringList>

#include <optional>

namespace tarn {

// Tables, fields and queries are named without regard to case.
inline bool SameName(QStringView one, QStringView other)
{
    return one.compare(other, Qt::CaseInsensitive) == 0;
}

// The whole numbers that a field of a type can hold; an AutoNumber is a Long. Another program may store a
// key beyond them, which SQLite allows.
struct NumberRange {
    qint64 lowest = 0;
    qint64 highest = 0;
};
std::optional<NumberRange> RangeOf(FieldType type);
// A statement's condition that the whole number `value` lies in the range of a field of that type: a plain
// range test, which leaves the value itself to an index.
QString InRangeSql(const QString& value, FieldType type);
// The error of a table whose numbered field, of that type, has reached the highest number that it can hold.
Error NoNumberLeft(const QString& table, FieldType type = FieldType::AutoNumber);

struct FieldDef {
    QString name;
    FieldType type = FieldType::Text;
    int size = 0; // the most characters of a text; 0 when not limited
    bool allowZeroLength = false;
    QString defaultValue; // a literal of the dialect, Date() or Now(); empty for none

    bool operator==(const FieldDef&) const = default;
};

struct IndexDef {
    QString name;
    QStringList fields;
    bool unique = false;

    bool operator==(const IndexDef&) const = default;
};

struct TableDef {
    QString name;
    std::vector<FieldDef> fields;
    QStringList primaryKey; // an AutoNumber field is the key by itself
    std::vector<IndexDef> indexes;

    // Null when there is no such field.
    const FieldDef* FindField(const QString& field) const;
    // Throws when there is no such field.
    const FieldDef& Field(const QString& field) const;
    // Null when the table numbers its rows itself.
    const FieldDef* AutoNumberField() const;

    bool operator==(const TableDef&) const = default;
};

// Every row of the foreign table needs its row in the primary table, unless one of its fields is Null.
struct RelationDef {
    static constexpr int kCascadeUpdate = 256;
    static constexpr int kCascadeDelete = 4096;

    QString name;
    QString table;
    QStringList fields;
    QString foreignTable;
    QStringList foreignFields;
    int attributes = 0;

    bool operator==(const RelationDef&) const = default;
};

} // namespace tarn
