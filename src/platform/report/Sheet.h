// One finished page: what is to be drawn where, in points from the paper's corner.
#pragma once

#include "platform/report/Definition.h"

#include <QRectF>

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
// Puts the box on the sheet, and returns its height.
double Compose(const Box& box, const Scope& scope, QPointF corner, double width, Sheet& sheet);

} // namespace tarn::report
