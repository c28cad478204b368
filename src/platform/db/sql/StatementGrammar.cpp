// The rules for SELECT, INSERT, UPDATE and DELETE.
#include "platform/db/sql/Grammar.h"
#include "platform/db/sql/Nesting.h"

namespace tarn::sql {
namespace {

// Wraps a source as SELECT * FROM source, the form that both a bare name and a union take.
Select Everything(FromItem source)
{
    return {.items = {{.expr = {.kind = Expr::AllFields}}}, .from = {.items = {std::move(source)}}};
}

// Splits nested ANDs into single conditions in their written order: a AND (b AND c) adds three. An
// OR is added whole, since its parts need not all hold.
void AddCondition(From& from, Expr condition)
{
    if (condition.kind != Expr::And)
        return from.conditions.push_back(std::move(condition));
    for (Expr& operand : condition.operands)
        AddCondition(from, std::move(operand));
}

} // namespace

Command Grammar::AnyCommand()
{
    if (Accept(u"INSERT"))
        return Insert();
    if (Accept(u"UPDATE"))
        return Update();
    if (Accept(u"DELETE"))
        return Delete();
    Command command;
    // Only INTO fills the target, so a target name left empty tells a plain selection from one
    // that makes a table.
    command.select = Selection(&command.target);
    command.kind = command.target.name.isEmpty() ? Command::Selection : Command::MakeTable;
    return command;
}

Select Grammar::SelectionOrName()
{
    // A name counts as a whole statement only if nothing follows it. Any longer text has to be a
    // selection.
    return AtName() && Peek(1).kind == Token::End ? Everything({.name = Name()}) : Selection();
}

// Reads selections linked by UNION and then one ORDER BY, which belongs to the whole union and not
// to its last part. INTO is accepted only in the first part.
Select Grammar::Selection(TableName* into)
{
    const Nesting nesting(mDepth);
    Select select = SimpleSelection(into);
    for (int unions = 0; Accept(u"UNION"); ++unions) {
        // Each UNION wraps what was read so far, so A UNION B UNION C becomes (A UNION B) UNION C.
        // The tree grows a level deeper each time without any recursion here, so the unions are
        // counted on top of the depth.
        if (mDepth + unions >= Nesting::kLimit)
            throw TooComplex();
        const bool all = Accept(u"ALL");
        select = Everything({.selects = {std::make_shared<Select>(std::move(select)),
                                         std::make_shared<Select>(SimpleSelection(nullptr))}});
        // A plain UNION removes duplicates from all that stands before it as well: in A UNION ALL
        // B UNION C the outer selection is distinct over all three.
        select.distinct = !all;
    }
    if (Accept(u"ORDER")) {
        Expect(u"BY");
        // Accepting ASC ends the test with false, so DESC is looked for only where ASC is absent.
        // Without either word the order is ascending.
        do
            select.orderBy.push_back({Expression(), !Accept(u"ASC") && Accept(u"DESC")});
        while (Accept(u","));
    }
    return select;
}

Select Grammar::SimpleSelection(TableName* into)
{
    Select select;
    Expect(u"SELECT");
    // DISTINCTROW changes nothing where every joined table gives a column, as in all of Tarnwick's queries.
    select.distinct = !Accept(u"DISTINCTROW") && Accept(u"DISTINCT");
    // TOP is a keyword only before a whole number, so a field of that name can still be selected.
    if (At(u"TOP") && Peek(1).value.Is<qint64>()) {
        select.top = Peek(1).value.ToInt();
        mAt += 2;
    }
    do
        select.items.push_back(Item());
    while (Accept(u","));
    // Where no target is wanted, INTO is left unread and the caller meets it as an unexpected
    // word.
    if (into && Accept(u"INTO"))
        *into = Table();
    if (Accept(u"FROM"))
        Sources(select.from);
    // The conditions of WHERE join those that inner joins have already put into the list.
    Where(select.from);
    if (Accept(u"GROUP")) {
        Expect(u"BY");
        select.groupBy = ExpressionList();
    }
    if (Accept(u"HAVING"))
        select.having = Expression();
    return select;
}

// After its opening parenthesis.
SelectPointer Grammar::Subselection()
{
    auto select = std::make_shared<Select>(Selection());
    Expect(u")");
    return select;
}

SelectItem Grammar::Item()
{
    if (Accept(u"*"))
        return {{.kind = Expr::AllFields}};
    // Looking two tokens ahead tells "Orders.*" from "Orders.Total" before anything is taken. The
    // name is then read, and the period and the star are skipped.
    if (At(u".", 1) && At(u"*", 2)) {
        const QString qualifier = Name();
        mAt += 2;
        return {{.kind = Expr::AllFields, .qualifier = qualifier}};
    }
    // Braces evaluate from left to right, so the expression is read before AS and the alias.
    return {Expression(), Accept(u"AS") ? Name() : QString()};
}

TableName Grammar::Table()
{
    TableName table{Name()};
    if (Accept(u"IN")) {
        if (!Peek().value.Is<QString>() || Peek().value.ToText().isEmpty())
            throw Unexpected("the path of a file");
        table.file = mTokens[mAt++].value.ToText();
    }
    return table;
}

void Grammar::Sources(From& from)
{
    do
        JoinedSources(from);
    while (Accept(u","));
}

void Grammar::JoinedSources(From& from)
{
    // Parentheses lead from here to Source and back, so the depth is guarded at this point.
    const Nesting nesting(mDepth);
    Source(from);
    while (At(u"INNER") || At(u"LEFT")) {
        const bool left = !Accept(u"INNER") && Accept(u"LEFT");
        if (left)
            Accept(u"OUTER");
        Expect(u"JOIN");
        const size_t before = from.items.size();
        Source(from);
        // The ON of a LEFT JOIN is kept on one item. A parenthesised join such as (B INNER JOIN C)
        // adds two items and is refused.
        if (left && from.items.size() != before + 1)
            throw SyntaxError("LEFT JOIN takes a single table or query", Peek().offset);
        Expect(u"ON");
        // The condition of a LEFT JOIN must stay with its item: among the general conditions it
        // would drop the rows without a match.
        if (left)
            from.items.back().leftJoinOn = Expression();
        else
            AddCondition(from, Expression());
    }
}

void Grammar::Source(From& from)
{
    FromItem item;
    if (!Accept(u"(")) {
        const TableName table = Table();
        item = {.name = table.name, .file = table.file};
    } else if (At(u"SELECT")) {
        item.selects = {Subselection()};
    } else {
        // A parenthesised join adds its items straight to the list and takes no alias of its own.
        JoinedSources(from);
        return Expect(u")");
    }
    // Without an alias a table goes by its own name. A subselection without one has an empty
    // alias.
    item.alias = Accept(u"AS") || AtName() ? Name() : item.name;
    from.items.push_back(std::move(item));
}

void Grammar::Where(From& from)
{
    if (Accept(u"WHERE"))
        AddCondition(from, Expression());
}

Command Grammar::Insert()
{
    Expect(u"INTO");
    Command command{.kind = Command::Insert, .target = Table()};
    if (Accept(u"(")) {
        do
            command.fields += Name();
        while (Accept(u","));
        Expect(u")");
    }
    // The file may also follow the field list.
    if (At(u"IN") && Peek(1).value.Is<QString>()) {
        // A file given here replaces one that stood directly after the table name.
        command.target.file = Peek(1).value.ToText();
        mAt += 2;
    }
    if (!Accept(u"VALUES")) {
        command.select = Selection();
        return command;
    }
    command.byPosition = command.fields.isEmpty();
    Expect(u"(");
    // The values become the items of a selection without FROM, so both forms of INSERT hand on
    // their rows in command.select.
    for (Expr& value : ExpressionList())
        command.select.items.push_back({std::move(value)});
    Expect(u")");
    return command;
}

Command Grammar::Update()
{
    Command command{.kind = Command::Update};
    Sources(command.select.from);
    Expect(u"SET");
    do {
        // Only a field is read here, because a full expression would take the equals sign as a
        // comparison.
        Expr field = FieldReference();
        Expect(u"=");
        command.assignments.push_back({std::move(field), Expression()});
    } while (Accept(u","));
    Where(command.select.from);
    return command;
}

Command Grammar::Delete()
{
    Command command{.kind = Command::Delete};
    Accept(u"*");
    Expect(u"FROM");
    // One source is read, so a list of tables separated by commas is not accepted here.
    Source(command.select.from);
    Where(command.select.from);
    return command;
}

} // namespace tarn::sql
