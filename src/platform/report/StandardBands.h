// The house style: the bands that a report gets from its title and columns unless it lays out its own.
#pragma once

#include "platform/report/Definition.h"

namespace tarn::report {

struct TableColumn {
    Phrase heading;
    Phrase text;
    Phrase total; // empty in a column without totals
    double width = 1;
    Align align = Align::Left;
    bool totalled = false;
};

using TableColumns = std::vector<TableColumn>;

struct Titles {
    Phrase title;
    Phrase owner;
    Phrase subtitle;
};

Box TitleBand(const Titles& titles);
Box RunningTitleBand(const Titles& titles);
Box PageFooterBand(const Phrase& footnote, const Phrase& pageNumber);

Box HeadingsBand(const TableColumns& columns);
// The remark stands below the row's columns, from the second one up to the totals.
Box DetailBand(const TableColumns& columns, const Phrase& remark, const Style& style, double padY);
Box GroupHeadingBand(const Phrase& heading, bool outermost);
// The label takes the room of the columns before the first total.
Box SubtotalBand(const TableColumns& columns, const Phrase& label, bool outermost);
Box GrandTotalBand(const TableColumns& columns, const Phrase& label, const Phrase& note);

} // namespace tarn::report
