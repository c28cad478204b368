// Table definitions to and from SQLite's CREATE statements, in terms that any SQLite program understands.
#pragma once

#include "platform/db/engine/Catalogue.h"

namespace tarn {

// What follows the table's name in CREATE TABLE: fields, rules (unless not `ruled`), key and relations.
QString TableBodySql(const TableDef& table, const std::vector<RelationDef>& parents = {}, bool ruled = true);
QString NameListSql(const QStringList& names);

// Whether the field can hold the value: one of its type, as Suits has it, that keeps the field's rules. An
// insert that skips refused rows leaves out the others, and a selection finds them by it.
QString FitsSql(const QString& value, const FieldDef& field);
// The one rule of a text's length within it: whether the text fits its field. Empty for a field without one.
QString LengthFitsSql(const QString& value, const FieldDef& field);

// The number of the n-th row (n an SQL expression, from 1) that a statement adds to a table, without giving
// its AutoNumber: one above the highest key and the highest number ever given that the field can hold.
// SQLite's own numbering would fail once another program has stored a key beyond them, and a number beyond
// them is refused, since none is left. Empty for a table without an AutoNumber.
QString NewNumberSql(const StoredTable& table, const QString& n);

// The field that SQLite's catalogue describes by this declared type and default.
FieldDef ReadField(const QString& name, const QString& declaredType, const QString& defaultSql);

// Whether the default is Date() or Now(), which Tarnwick takes from its own clock.
bool DefaultsToClock(const FieldDef& field);

} // namespace tarn
