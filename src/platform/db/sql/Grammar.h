// The parser's rules: one method for each construct of the dialect.
#pragma once

#include "platform/db/sql/Tokens.h"
#include "platform/db/sql/Tree.h"

namespace tarn::sql {

// A recursive-descent parser over one list of tokens. An expression rule starts at mAt, leaves it
// on the first token that it did not take, and throws when a needed token is missing.
class Grammar {
public:
    explicit Grammar(const QString& text) : mTokens(Tokenize(text)) {}

    Command AnyCommand();
    Select SelectionOrName();
    Expr Expression();
    // To be called after the rule has run: only then is the number of parameters known, and tokens
    // left over would otherwise go unnoticed.
    void Finish(qsizetype parameterCount);

private:
    // Parser.cpp
    const Token& Peek(size_t ahead = 0) const;
    bool At(QStringView text, size_t ahead = 0) const;
    bool Accept(QStringView text);
    void Expect(QStringView text);
    bool AtName() const;
    QString Name();
    Error Unexpected(const QString& wanted) const;

    // StatementGrammar.cpp
    Select Selection(TableName* into = nullptr);
    Select SimpleSelection(TableName* into);
    SelectPointer Subselection();
    SelectItem Item();
    TableName Table();
    void Sources(From& from);
    void JoinedSources(From& from);
    void Source(From& from);
    void Where(From& from);
    Command Insert();
    Command Update();
    Command Delete();

    // ExpressionGrammar.cpp
    Expr Chain(Expr::Kind kind, QStringView separator, Expr (Grammar::*operand)());
    Expr Conjunction();
    Expr Negation();
    Expr Comparison();
    Expr Membership(Expr left);
    Expr Concatenation();
    Expr Sum();
    Expr Product();
    Expr Signed();
    Expr Primary();
    Expr FunctionCall();
    Expr FieldReference();
    std::vector<Expr> ExpressionList();

    // Must not be empty, since Peek falls back on the last token.
    std::vector<Token> mTokens;
    size_t mAt = 0;
    // Shared by the Nesting objects of the recursive rules, which lower it again even when an
    // error is thrown.
    int mDepth = 0;
    // The index of the next "?", and at the end their total.
    int mParameterCount = 0;
};

} // namespace tarn::sql
