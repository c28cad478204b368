/*
 * Runs one grammar rule over a whole text and supplies the token tests on which the rules are
 * built. Each entry point makes a fresh Grammar, runs its rule and then Finish, so text left over
 * or a wrong number of parameters is refused before a tree is returned. At looks without moving,
 * Accept moves on a match, and Expect throws without one.
 */
#include "platform/db/sql/Parser.h"

#include "platform/db/Definitions.h"
#include "platform/db/sql/Grammar.h"

namespace tarn::sql {
namespace {

// A bare word from this list cannot be a name, but a bracketed one can, as in [Order]. NULL, TRUE,
// FALSE and EXISTS are absent because Primary takes them before it looks for a name.
constexpr QStringView kReserved[] = {
    u"AND",   u"AS",    u"BETWEEN", u"FROM", u"GROUP", u"HAVING", u"IN",    u"INNER",
    u"INTO",  u"IS",    u"JOIN",    u"LEFT", u"LIKE",  u"NOT",    u"ON",    u"OR",
    u"ORDER", u"RIGHT", u"SELECT",  u"SET",  u"UNION", u"VALUES", u"WHERE",
};

template <class Tree>
Tree Parse(const QString& text, qsizetype parameterCount, Tree (Grammar::*rule)())
{
    Grammar grammar(text);
    Tree tree = (grammar.*rule)();
    grammar.Finish(parameterCount);
    return tree;
}

} // namespace

Command ParseCommand(const QString& text, qsizetype parameterCount)
{
    return Parse(text, parameterCount, &Grammar::AnyCommand);
}

Select ParseSelection(const QString& text, qsizetype parameterCount)
{
    return Parse(text, parameterCount, &Grammar::SelectionOrName);
}

Expr ParseExpression(const QString& text, qsizetype parameterCount)
{
    return Parse(text, parameterCount, &Grammar::Expression);
}

void Grammar::Finish(qsizetype parameterCount)
{
    // One closing semicolon is allowed.
    Accept(u";");
    if (Peek().kind != Token::End)
        throw Unexpected("the end");
    if (mParameterCount != parameterCount) {
        throw Error(
            Error::InvalidArgument,
            QString("The statement has %1 parameters, not %2.").arg(mParameterCount).arg(parameterCount));
    }
}

const Token& Grammar::Peek(size_t ahead) const
{
    // Looking past the end gives the last token, so a rule may look ahead without checking the
    // length.
    return mTokens[std::min(mAt + ahead, mTokens.size() - 1)];
}

bool Grammar::At(QStringView text, size_t ahead) const
{
    const Token& token = Peek(ahead);
    // Literals and bracketed names never match, so 'AND' and [AND] are not taken for the operator.
    return (token.kind == Token::Word || token.kind == Token::Symbol) && token.text.size() == text.size() &&
           SameName(token.text, text);
}

bool Grammar::Accept(QStringView text)
{
    if (!At(text))
        return false;
    ++mAt;
    return true;
}

void Grammar::Expect(QStringView text)
{
    if (!Accept(text))
        throw Unexpected(QString("'%1'").arg(text));
}

bool Grammar::AtName() const
{
    return Peek().kind == Token::BracketedName ||
           (Peek().kind == Token::Word &&
            std::ranges::none_of(kReserved, [this](auto word) { return At(word); }));
}

QString Grammar::Name()
{
    if (!AtName())
        throw Unexpected("a name");
    return mTokens[mAt++].text;
}

Error Grammar::Unexpected(const QString& wanted) const
{
    // The position is that of the token at which reading stopped, as a failed Accept does not
    // move.
    return SyntaxError(wanted + " is expected", Peek().offset);
}

} // namespace tarn::sql
