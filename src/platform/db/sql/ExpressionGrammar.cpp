// The rules for expressions, from the loosest operator to the tightest.
#include "platform/db/sql/Grammar.h"
#include "platform/db/sql/Nesting.h"

namespace tarn::sql {
namespace {

// The height is one more than that of the tallest operand, so a + b + c, read as (a + b) + c,
// stands one level above a + b.
Expr Node(Expr::Kind kind, const QString& name, std::vector<Expr> operands)
{
    Expr node{.kind = kind, .name = name, .operands = std::move(operands)};
    for (const Expr& operand : node.operands)
        node.height = std::max(node.height, operand.height + 1);
    // Sum and Product build their trees in loops that no Nesting counts, so without this test a
    // long sum could become a tree too deep for the recursive translator.
    if (node.height > Nesting::kLimit)
        throw TooComplex();
    return node;
}

template <class... Operands>
Expr Operation(Expr::Kind kind, const QString& name, Operands... operands)
{
    // A braced list would copy the operands, since its elements are const; the fold moves them in,
    // in their order.
    std::vector<Expr> list;
    (list.push_back(std::move(operands)), ...);
    return Node(kind, name, std::move(list));
}

Expr NegatedIf(bool negated, Expr condition)
{
    return negated ? Operation(Expr::Not, {}, std::move(condition)) : condition;
}

bool IsText(const Expr& expr)
{
    return expr.kind == Expr::Literal && expr.value.Is<QString>();
}

} // namespace

// One node for the whole chain, however long it is.
Expr Grammar::Chain(Expr::Kind kind, QStringView separator, Expr (Grammar::*operand)())
{
    // A chain stays flat: "a AND b AND c" is one node with three operands and adds one level of
    // height, not two.
    std::vector<Expr> operands;
    do
        operands.push_back((this->*operand)());
    while (Accept(separator));
    // A lone operand is passed up as it is, so a plain value gains no And, Or or Concatenate node
    // on its way through the rules.
    return operands.size() == 1 ? std::move(operands.front()) : Node(kind, {}, std::move(operands));
}

Expr Grammar::Expression()
{
    // Parentheses leave no node behind and so add no height; this count is what stops thousands of
    // them from exhausting the stack.
    const Nesting nesting(mDepth);
    return Chain(Expr::Or, u"OR", &Grammar::Conjunction);
}

Expr Grammar::Conjunction()
{
    return Chain(Expr::And, u"AND", &Grammar::Negation);
}

Expr Grammar::Negation()
{
    if (!Accept(u"NOT"))
        return Comparison();
    // NOT calls itself without passing through Expression, so it must count its own levels. As it
    // takes a whole comparison, NOT a = b means NOT (a = b).
    const Nesting nesting(mDepth);
    return NegatedIf(true, Negation());
}

Expr Grammar::Comparison()
{
    Expr left = Concatenation();
    // Whole tokens are compared, so "<" cannot take the start of "<=". One comparison is read at
    // most: in a = b = c the second "=" is left over, and the caller refuses it.
    for (const QStringView symbol : {u"=", u"<>", u"<", u"<=", u">", u">="}) {
        if (Accept(symbol))
            return Operation(Expr::Compare, symbol.toString(), std::move(left), Concatenation());
    }
    if (Accept(u"IS")) {
        const bool negated = Accept(u"NOT");
        Expect(u"NULL");
        return NegatedIf(negated, Operation(Expr::IsNull, {}, std::move(left)));
    }
    if (!At(u"NOT") && !At(u"LIKE") && !At(u"BETWEEN") && !At(u"IN"))
        return left;
    // "x NOT LIKE y" becomes Not over Like. After NOT, Membership insists on one of its three
    // words.
    const bool negated = Accept(u"NOT");
    return NegatedIf(negated, Membership(std::move(left)));
}

Expr Grammar::Membership(Expr left)
{
    if (Accept(u"LIKE"))
        return Operation(Expr::Like, {}, std::move(left), Concatenation());
    if (Accept(u"BETWEEN")) {
        // The bounds are read below the level of AND, which leaves the AND between them for
        // Expect. The low bound needs its own variable because the order in which arguments are
        // evaluated is not fixed.
        Expr low = Concatenation();
        Expect(u"AND");
        return Operation(Expr::Between, {}, std::move(left), std::move(low), Concatenation());
    }
    Expect(u"IN");
    Expect(u"(");
    if (At(u"SELECT")) {
        Expr membership = Operation(Expr::InSelect, {}, std::move(left));
        membership.select = Subselection();
        return membership;
    }
    std::vector<Expr> operands = ExpressionList();
    Expect(u")");
    // The tested value goes first: x IN (1, 2) has the operands x, 1, 2, and the translator takes
    // the first one off as the left side.
    operands.insert(operands.begin(), std::move(left));
    return Node(Expr::InList, {}, std::move(operands));
}

Expr Grammar::Concatenation()
{
    return Chain(Expr::Concatenate, u"&", &Grammar::Sum);
}

Expr Grammar::Sum()
{
    // Grouping runs from the left, so 7 - 2 - 1 is 4. Adjoining text literals are merged at once
    // and add no height, but in x + 'a' + 'b' the left side is no literal, so two sums remain.
    Expr left = Product();
    while (At(u"+") || At(u"-")) {
        const QString symbol = mTokens[mAt++].text;
        Expr right = Product();
        // A text with many escaped apostrophes is a long sum of literals.
        if (symbol == "+" && IsText(left) && IsText(right))
            left.value = left.value.ToText() + right.value.ToText();
        else
            left = Operation(Expr::Arithmetic, symbol, std::move(left), std::move(right));
    }
    return left;
}

Expr Grammar::Product()
{
    Expr left = Signed();
    while (At(u"*") || At(u"/")) {
        const QString symbol = mTokens[mAt++].text;
        left = Operation(Expr::Arithmetic, symbol, std::move(left), Signed());
    }
    return left;
}

Expr Grammar::Signed()
{
    if (!Accept(u"-"))
        return Primary();
    // "- - - a" recurses here without reaching Expression, so each sign is counted.
    const Nesting nesting(mDepth);
    Expr operand = Signed();
    // A negated number stays a literal, which DayRange relies on when it looks for a count such as
    // -1.
    if (operand.kind == Expr::Literal && operand.value.Is<qint64>())
        return {.value = -operand.value.ToInt()};
    if (operand.kind == Expr::Literal && operand.value.Is<double>())
        return {.value = -operand.value.ToDouble()};
    return Operation(Expr::Negate, {}, std::move(operand));
}

Expr Grammar::Primary()
{
    if (Peek().kind == Token::Literal)
        return {.value = mTokens[mAt++].value};
    // Parameters are numbered from 0 in the order of the text; the number is the index by which
    // the translator finds the value.
    if (Accept(u"?"))
        return {.kind = Expr::Parameter, .value = mParameterCount++};
    if (Accept(u"NULL"))
        return {};
    if (Accept(u"TRUE"))
        return {.value = true};
    if (Accept(u"FALSE"))
        return {.value = false};
    if (Accept(u"EXISTS")) {
        Expect(u"(");
        return {.kind = Expr::Exists, .select = Subselection()};
    }
    if (Accept(u"(")) {
        if (At(u"SELECT"))
            return {.kind = Expr::Subselect, .select = Subselection()};
        Expr inner = Expression();
        Expect(u")");
        return inner;
    }
    // This comes before the test for a name because LEFT and RIGHT are reserved and yet can be
    // called as functions. A bracketed name is never a call.
    if (Peek().kind == Token::Word && At(u"(", 1))
        return FunctionCall();
    if (!AtName())
        throw Unexpected("a value");
    return FieldReference();
}

Expr Grammar::FunctionCall()
{
    // Left$ and LEFT both become "left", so later comparisons need just the lower-case name
    // without the sign.
    const QString name = Peek().text.toLower().remove(u'$');
    // Skips the name and the parenthesis, both of which Primary has already seen.
    mAt += 2;
    std::vector<Expr> arguments;
    if (name == "count" && Accept(u"*"))
        arguments.push_back({.value = 1});
    else if (!At(u")"))
        arguments = ExpressionList();
    Expect(u")");
    // IsNull(x) gives the same kind of node as x IS NULL; with another number of arguments it
    // stays a call.
    const bool nullTest = name == "isnull" && arguments.size() == 1;
    return Node(nullTest ? Expr::IsNull : Expr::Call, name, std::move(arguments));
}

Expr Grammar::FieldReference()
{
    Expr field{.kind = Expr::Field, .name = Name()};
    // In "a.b" the first name turns out to be the qualifier, so it moves there as the second takes
    // its place.
    if (Accept(u"."))
        field.qualifier = std::exchange(field.name, Name());
    return field;
}

std::vector<Expr> Grammar::ExpressionList()
{
    // At least one expression is required, so IN () is an error; FunctionCall checks for an empty
    // list itself.
    std::vector<Expr> list;
    do
        list.push_back(Expression());
    while (Accept(u","));
    return list;
}

} // namespace tarn::sql
