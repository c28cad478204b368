/*
 * Builds the standard bands as trees of boxes. Nothing is measured or filled in here: the phrases
 * get their values, and the shares their widths, when Sheet.cpp places the boxes. Headings, rows
 * and totals are made from the same columns with the same sum of shares, which is what keeps them
 * in line below one another.
 */
#include "platform/report/StandardBands.h"

#include <algorithm>
#include <span>

namespace tarn::report {
namespace {

constexpr double kCellPadding = 5;
constexpr Style kSmallPrint = {.size = 8, .color = kMuted};

// The align argument replaces whatever alignment the style carries.
Box Text(const Phrase& text, Style style, Align align = Align::Left)
{
    style.align = align;
    return {.kind = Box::Kind::Text, .text = text, .style = style};
}

Box Cell(const Phrase& text, const Style& style, double width, Align align = Align::Left)
{
    Box cell = Text(text, style, align);
    cell.width = width;
    cell.padX = kCellPadding;
    return cell;
}

// The member pointer picks the heading, the text or the total of each column, while width and
// alignment are the column's own in all three.
Box Cells(std::span<const TableColumn> columns, Phrase TableColumn::*text, const Style& style)
{
    Box row{.kind = Box::Kind::Row};
    for (const TableColumn& column : columns)
        row.children.push_back(Cell(column.*text, style, column.width, column.align));
    return row;
}

double WidthOf(std::span<const TableColumn> columns)
{
    double width = 0;
    for (const TableColumn& column : columns)
        width += column.width;
    return width;
}

// The first column is never counted among the totals: their label needs it.
TableColumns::const_iterator FirstTotal(const TableColumns& columns)
{
    // Needs at least one column, as the search starts at the second. Gives end() when no later
    // column is totalled.
    return std::ranges::find(columns.begin() + 1, columns.end(), true, &TableColumn::totalled);
}

// For shares 3, 2, 1, 1 with the third column totalled, the label gets 5 and the cells 1 and 1, so
// the sum is still 7. A column after the first total that has none itself keeps its place with an
// empty phrase.
Box Totals(const TableColumns& columns, const Phrase& label, const Style& style)
{
    const auto first = FirstTotal(columns);
    // Callers may still set rules and padding on this empty box: without content it takes no room.
    if (first == columns.end())
        return {};
    Box row = Cells({first, columns.end()}, &TableColumn::total, style);
    row.children.insert(row.children.begin(),
                        Cell(label, style, WidthOf({columns.begin(), first}), Align::Right));
    row.padY = 3;
    return row;
}

} // namespace

Box TitleBand(const Titles& titles)
{
    return {.children = {Text(titles.owner, {.size = 10, .bold = true, .color = kMuted}),
                         Text(titles.title, {.size = 19, .bold = true, .color = kAccent}),
                         Text(titles.subtitle, {.size = 10, .color = kMuted})}};
}

// None of the three is given a width, so they have equal shares and the subtitle is centered on
// the page.
Box RunningTitleBand(const Titles& titles)
{
    return {.kind = Box::Kind::Row,
            .children = {Text(titles.title, {.bold = true, .color = kAccent}),
                         Text(titles.subtitle, {.color = kMuted}, Align::Center),
                         Text(titles.owner, {.color = kMuted}, Align::Right)}};
}

Box PageFooterBand(const Phrase& footnote, const Phrase& pageNumber)
{
    // The footnote has a share of 4, while the page number keeps the one that a box has by
    // default.
    Box note = Text(footnote, kSmallPrint);
    note.width = 4;
    return {.kind = Box::Kind::Row,
            .children = {note, Text(pageNumber, kSmallPrint, Align::Right)},
            .spaceAbove = 12,
            .padY = 5,
            .ruleAbove = kHairline};
}

Box HeadingsBand(const TableColumns& columns)
{
    Box row = Cells(columns, &TableColumn::heading, {.size = 8.5, .bold = true, .color = kAccent});
    row.spaceAbove = 14;
    row.padY = 5;
    row.fill = kTint;
    row.ruleBelow = kAccent;
    return row;
}

Box DetailBand(const TableColumns& columns, const Phrase& remark, const Style& style, double padY)
{
    const auto totals = FirstTotal(columns);
    // The outer two boxes hold nothing and only keep the remark in its place. With shares 3, 2, 1,
    // 1 and the third column totalled, the three get 3, 2 and 2.
    const Box remarks{.kind = Box::Kind::Row,
                      .children = {{.width = columns.front().width},
                                   Cell(remark, kSmallPrint, WidthOf({columns.begin() + 1, totals})),
                                   {.width = WidthOf({totals, columns.end()})}}};
    // Padding and rule belong to the box around both, so the rule runs below the remark and not
    // between it and the row.
    return {.children = {Cells(columns, &TableColumn::text, style), remarks},
            .padY = padY,
            .ruleBelow = kHairline};
}

Box GroupHeadingBand(const Phrase& heading, bool outermost)
{
    Box band =
        Cell(heading, outermost ? Style{.size = 11, .bold = true, .color = kAccent} : Style{.bold = true}, 1);
    band.spaceAbove = outermost ? 8 : 2;
    band.padY = 3;
    band.ruleBelow = kHairline;
    return band;
}

Box SubtotalBand(const TableColumns& columns, const Phrase& label, bool outermost)
{
    Box band = Totals(columns, label, {.bold = true, .color = outermost ? kAccent : kInk});
    // Without totals the band stays empty, and this rule is not drawn either.
    if (outermost)
        band.ruleAbove = kAccent;
    return band;
}

Box GrandTotalBand(const TableColumns& columns, const Phrase& label, const Phrase& note)
{
    Box totals = Totals(columns, label, {.size = 9.5, .bold = true, .color = kAccent});
    totals.spaceAbove = 10;
    // Replaces the tighter padding that Totals has set.
    totals.padY = 6;
    totals.fill = kTint;
    totals.ruleAbove = kAccent;

    Box smallPrint = Cell(note, kSmallPrint, 1);
    smallPrint.spaceAbove = 8;
    // When no column is totalled the first box falls away, and the note can still appear.
    return {.children = {totals, smallPrint}};
}

} // namespace tarn::report
