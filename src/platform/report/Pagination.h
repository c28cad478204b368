// Decides which bands stand on which page. Nothing is drawn here, so that a long report opens quickly.
#pragma once

#include "platform/report/Definition.h"

#include <QSizeF>

namespace tarn::report {

// A band for the rows from `first` up to `end`.
struct Band {
    const Box* box = nullptr;
    int first = 0;
    int end = 0;
    // The height that it is cut to, when its data makes it taller than a page; 0 when it is whole.
    double cut = 0;
};

struct PagePlan {
    std::vector<Band> bands; // from the top down
    Band footer;
    int number = 1; // within its document, as is the count
    int count = 1;
};

// `area` is the paper within its margins. There is always a page. The plans point into the definition.
std::vector<PagePlan> Paginate(const Definition& report, const Table& table, QSizeF area);

} // namespace tarn::report
