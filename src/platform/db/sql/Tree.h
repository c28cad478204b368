// A parsed statement.
#pragma once

#include "platform/db/Value.h"

#include <QStringList>

#include <memory>

namespace tarn::sql {

struct Select;
using SelectPointer = std::shared_ptr<const Select>;

struct Expr {
    enum Kind {
        Literal,
        Parameter, // value: its number, from 0
        Field,
        AllFields,
        Call,
        Negate,
        Arithmetic,
        Concatenate,
        Subselect,
        // The conditions, from here on.
        Compare,
        And,
        Or,
        Not,
        IsNull,
        Between,
        Like,
        InList,
        InSelect,
        Exists,
    };

    Kind kind = Literal;
    QString name; // of the field, function or operator
    QString qualifier;
    Value value;
    std::vector<Expr> operands;
    SelectPointer select;
    int height = 0;
};

struct SelectItem {
    Expr expr;
    QString alias;
};

struct OrderItem {
    Expr expr;
    bool descending = false;
};

// A table or stored query by name, or the rows of one or more selections, one after the other.
struct FromItem {
    QString name;
    QString file;
    std::vector<SelectPointer> selects;
    QString alias;
    std::optional<Expr> leftJoinOn;
};

// Inner joins are flattened: their conditions stand with those of WHERE, and all of them must hold.
struct From {
    std::vector<FromItem> items;
    std::vector<Expr> conditions;
};

struct TableName {
    QString name;
    QString file; // empty for the open database
};

struct Select {
    bool distinct = false;
    std::optional<qint64> top;
    std::vector<SelectItem> items;
    From from;
    std::vector<Expr> groupBy;
    std::optional<Expr> having;
    std::vector<OrderItem> orderBy;
};

struct Assignment {
    Expr field;
    Expr value;
};

struct Command {
    enum Kind { Selection, MakeTable, Insert, Update, Delete };

    Kind kind = Selection;
    Select select; // the rows to read, insert, change or delete
    TableName target;
    QStringList fields;
    bool byPosition = false; // VALUES without a field list
    std::vector<Assignment> assignments;
};

} // namespace tarn::sql
