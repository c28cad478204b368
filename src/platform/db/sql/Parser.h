// Reads Tarnwick's SQL dialect into a tree, and refuses everything else.
#pragma once

#include "platform/db/sql/Tree.h"

namespace tarn::sql {

// Each throws unless the text has just that many parameters.
Command ParseCommand(const QString& text, qsizetype parameterCount);
// A selection, or the bare name of a table or stored query.
Select ParseSelection(const QString& text, qsizetype parameterCount);
Expr ParseExpression(const QString& text, qsizetype parameterCount);

} // namespace tarn::sql
