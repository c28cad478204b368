// Table definitions to and from SQLite's CREATE statements, in terms that any SQLite program understands.
#pragma once

#include "platform/db/engine/Catalogue.h"

namespace tarn {

// What follows the table's name in CREATE TABLE: fields, rules, key and relations.
QString TableBodySql(const TableDef& table, const std::vector<RelationDef>& parents = {});
QString NameListSql(const QStringList& names);

// The field that SQLite's catalogue describes by this declared type and default.
FieldDef ReadField(const QString& name, const QString& declaredType, const QString& defaultSql);

// Whether the default is Date() or Now(), which Tarnwick takes from its own clock.
bool DefaultsToClock(const FieldDef& field);

} // namespace tarn
