// One finished page: what is to be drawn where, in points from the paper's corner.
#pragma once

#include "platform/report/Definition.h"

#include <QRectF>

#include <limits>

class QPainter;

namespace tarn::report {

struct Sheet {
    struct Patch {
        QRectF area;
        QRgb color;
    };
    struct Line {
        QString text;
        QPointF anchor; // the baseline's left end, middle or right end, as the style is aligned
        Style style;
    };

    std::vector<Patch> patches;
    std::vector<Line> lines;

    void Paint(QPainter& painter) const;
};

// The height of a box that is given this width.
double Measure(const Box& box, const Scope& scope, double width);
// The height that the layout itself gives the box, as though each text took a single line: whatever it has
// beyond that comes of the data.
double MeasureLayout(const Box& box, const Scope& scope, double width);
// Puts the box on the sheet, and returns its height. Nothing is drawn below `bottom`, so that a box that the
// data makes taller than a page is cut off at its foot.
double Compose(const Box& box, const Scope& scope, QPointF corner, double width, Sheet& sheet,
               double bottom = std::numeric_limits<double>::infinity());

} // namespace tarn::report
