// The tables and queries that a selection reads, and the lookup of field names among them.
#pragma once

#include "platform/db/sql/Plan.h"
#include "platform/db/sql/Tree.h"

namespace tarn::sql {

struct Source {
    QString name;  // as the statement calls it
    QString alias; // as the SQLite text calls it
    QString sql;
    TablePointer table; // null for a query
    std::vector<Output> columns;
    std::vector<SortKey> order; // the order of its rows when nothing else is asked for
    bool leftJoined = false;
};

struct FieldPlace {
    size_t source = 0;
    const Output* column = nullptr;
};

struct Scope {
    Scope* outer = nullptr;
    std::vector<Source> sources;
    std::vector<const SelectItem*> aliases;
    bool aggregated = false;

    // Among this scope's own sources. Throws when the name could mean two fields.
    std::optional<FieldPlace> Find(const Expr& field) const;
};

// "a.Field = b.Field" between whole numbers of two sources.
struct Join {
    FieldPlace left;
    FieldPlace right;
    std::optional<size_t> leftJoinOf; // the source whose LEFT JOIN it belongs to
};

std::optional<Join> AsJoin(const Expr& condition, const Scope& scope);

// The sources that tell the selection's rows apart: every other one is looked up by its key from them.
std::vector<size_t> LeadingSources(const Scope& scope, const std::vector<Join>& joins);

} // namespace tarn::sql
