// What a report file says, with its defaults filled in. Lengths are in points.
#pragma once

#include "platform/report/Formula.h"
#include "platform/report/Phrase.h"

#include <QRgb>

namespace tarn::report {

constexpr QRgb kInk = 0x1a1a1a;
constexpr QRgb kMuted = 0x5c6470;
constexpr QRgb kAccent = 0x1f3a5f;
constexpr QRgb kHairline = 0xc5cbd3;
constexpr QRgb kTint = 0xedf1f6;

enum class Align { Left, Center, Right };

// A box hands its style down to the boxes in it.
struct Style {
    double size = 9;
    bool bold = false;
    QRgb color = kInk;
    Align align = Align::Left;
};

// A text, or boxes below or beside each other. A box with nothing to show takes no height at all.
struct Box {
    enum class Kind { Text, Stack, Row };

    Kind kind = Kind::Stack;
    Phrase text;
    std::vector<Box> children;

    Style style;
    double width = 1; // its share of the row that it stands in
    double spaceAbove = 0;
    double padX = 0;
    double padY = 0;
    std::optional<QRgb> fill;
    std::optional<QRgb> ruleAbove;
    std::optional<QRgb> ruleBelow;
    std::optional<FieldIndex> shownIf;
    std::optional<FieldIndex> hiddenIf;
};

struct Group {
    std::vector<FieldIndex> keys;
    // Each group is a document of its own: it begins a page with its header and counts its own pages.
    bool ownPages = false;
    Box header;
    Box continued; // stands for the header on the group's further pages
    Box footer;
};

struct Definition {
    QString title;
    QString table;
    FieldNames names;
    std::vector<Formula> formulas;
    std::vector<Group> groups;     // the outermost first
    std::vector<FieldIndex> order; // within the innermost group
    // A field that is No in a row whose amounts could not be read: its empty amounts are unknown.
    std::optional<FieldIndex> known;

    Box header;
    Box pageHeader; // on every page but a document's first
    Box headings;
    Box detail;
    Box footer;
    Box pageFooter;
};

} // namespace tarn::report
