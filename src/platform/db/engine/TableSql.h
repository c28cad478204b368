// Table definitions to and from SQLite's CREATE statements, in terms that any SQLite program understands.
#pragma once

#include "platform/db/engine/Catalogue.h"

namespace tarn {

// What follows the table's name in CREATE TABLE: fields, rules, key and relations.
QString TableBodySql(const TableDef& table, const std::vector<RelationDef>& parents = {});
QString NameListSql(const QStringList& names);

// Whether the field can hold the value: one of its type, as Suits has it, that keeps the field's rules. An
// insert that skips refused rows leaves out the others, and a selection finds them by it.
QString FitsSql(const QString& value, const FieldDef& field);

// The field that SQLite's catalogue describes by this declared type and default.
FieldDef ReadField(const QString& name, const QString& declaredType, const QString& defaultSql);

// Whether the default is Date() or Now(), which Tarnwick takes from its own clock.
bool DefaultsToClock(const FieldDef& field);

} // namespace tarn
