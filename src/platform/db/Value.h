// The content of one field or parameter.
#pragma once

#include "platform/db/Currency.h"
#include "platform/db/DateTime.h"

#include <QString>

#include <concepts>
#include <variant>
#include <vector>

namespace tarn {

enum class FieldType { YesNo, Integer, Long, AutoNumber, Single, Double, Currency, DateTime, Text };

class Value {
public:
    Value() = default; // Null
    template <std::same_as<bool> Bool>
    Value(Bool yes) : mContent(yes)
    {
    }
    Value(int number) : mContent(qint64{number}) {}
    Value(qint64 number) : mContent(number) {}
    Value(double number) : mContent(number) {}
    Value(Currency amount) : mContent(amount) {}
    Value(DateTime moment) : mContent(moment) {}
    Value(QString text) : mContent(std::move(text)) {}
    Value(const char* text) : mContent(QString::fromUtf8(text)) {}

    bool IsNull() const { return Is<std::monostate>(); }
    // T is bool, qint64, double, Currency, DateTime or QString.
    template <class T>
    bool Is() const
    {
        return std::holds_alternative<T>(mContent);
    }

    // Null reads as false, 0 or "", but is no date. A value of another kind throws TypeMismatch.
    // True is -1, and texts are the same in every region.
    // Yes/No has one rule, for a stored value, a statement's and a typed one: Null and 0 are No, and any
    // other number, however small, is Yes; so is a text that is no number, such as a word that another
    // program stored, as a statement compares it.
    bool ToBool() const;
    qint64 ToInt() const;
    double ToDouble() const;
    Currency ToCurrency() const;
    DateTime ToDateTime() const;
    QString ToText() const;

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, bool, qint64, double, Currency, DateTime, QString> mContent;
};

using Values = std::vector<Value>;

} // namespace tarn
