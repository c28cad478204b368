// The SQL functions and the collation that translated statements use. No stored definition refers to them.
#pragma once

#include "platform/db/Value.h"

#include <span>
#include <string_view>

struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;

namespace tarn {

void AddFunctions(sqlite3* handle);

// One call of a function. No argument is Null: such a call gives Null without being made.
class Call {
public:
    Call(sqlite3_context* context, sqlite3_value** arguments) : mContext(context), mArguments(arguments) {}

    qint64 Int(int index) const;
    double Real(int index) const;
    std::string_view Text(int index) const;
    Value Read(int index, FieldType type) const;
    bool Suits(int index, FieldType type) const;
    // Whether a statement's column of this whole-number type reads it as a number (ColumnValueOf).
    bool IsWhole(int index, FieldType type) const;

    void Return(qint64 number) const;
    void Return(double number) const;
    void Return(std::string_view text) const;
    void Return(const QString& text) const;

private:
    sqlite3_context* mContext;
    sqlite3_value** mArguments;
};

struct Function {
    const char* name;
    int argumentCount;
    void (*body)(const Call&);
};

std::span<const Function> NumberFunctions();
std::span<const Function> DateFunctions();
std::span<const Function> TextFunctions();

// Drops the binary noise beyond the 15 digits that a number of the given magnitude has.
double Tidy(double number, double magnitude);

// Orders UTF-8 texts without regard to case; an accented letter sorts with its plain one but is not equal.
int CompareTexts(std::string_view one, std::string_view other);

} // namespace tarn
