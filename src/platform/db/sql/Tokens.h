// Splits a text of Tarnwick's SQL dialect into words, names, literals and symbols.
#pragma once

#include "platform/db/Error.h"
#include "platform/db/Value.h"

namespace tarn::sql {

struct Token {
    enum Kind { End, Word, BracketedName, Literal, Symbol };

    Kind kind = End;
    QString text;
    Value value;
    qsizetype offset = 0;
};

// The last token is End.
std::vector<Token> Tokenize(QStringView text);

// Names the place and not the text there, which may be somebody's data.
Error SyntaxError(const QString& fault, qsizetype offset);
Error TooComplex();

// The year that two digits stand for in a date literal.
constexpr int FullYear(int twoDigits)
{
    return twoDigits + (twoDigits < 30 ? 2000 : 1900);
}

} // namespace tarn::sql
