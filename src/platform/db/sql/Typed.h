// A piece of SQLite text with the dialect's type of its value, and the conversions between types.
#pragma once

#include "platform/db/Value.h"

#include <QStringList>

#include <span>

namespace tarn::sql {

// The text can stand as an operand as it is. A Currency is a whole number of ten-thousandths.
struct Typed {
    QString sql = "NULL";
    FieldType type = FieldType::Text;
    bool isNull = true; // the Null literal, which suits every type
    // Of a value read from a table that reads as Null when the field cannot hold it: whether the stored value
    // is one that the field holds. A copy that skips refused rows tests it.
    QString fits{};
    // Of a whole number read from a table: the test that the stored value is a whole number within the
    // field's own range. A join asks it of its keys, since a key is a whole number or none.
    QString keyFits{};

    Typed() = default;
    Typed(QString text, FieldType valueType) : sql(std::move(text)), type(valueType), isNull(false) {}
};

bool IsWhole(FieldType type);
FieldType TypeOf(const Value& value);
Typed LiteralOf(const Value& value);
// "function(argument, ...)"
QString Apply(const QString& function, const QStringList& arguments);

QString Convert(const Typed& value, FieldType type);
// The same, as a table holds it.
QString Store(const Typed& value, FieldType type);
// Makes a text compare and sort without regard to case.
QString Collated(const QString& sql, FieldType type);

// The type that can hold each of the values, and the one in which they are compared.
FieldType CommonType(std::span<const Typed> values);
FieldType ComparisonType(std::span<const Typed> values);

// + - * and /
Typed Calculate(const Typed& left, QChar symbol, const Typed& right);
// A text as the number that it spells; anything else as it is.
Typed AsNumber(const Typed& value);

// Joins with an associative operator, in halves, since SQLite limits the depth of an expression.
QString JoinBalanced(const QStringList& operands, const QString& separator);

} // namespace tarn::sql
