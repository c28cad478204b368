/*
 * Lays out boxes and draws the finished page. Composer walks a tree of boxes from the top down and
 * adds up the heights on the way back; with a sheet it also records patches and lines, without one
 * it only measures. Since both go through the same code, a box takes as much room when composed as
 * it did when measured with the same scope and width. Sheet::Paint later draws what was recorded.
 */
#include "platform/report/Sheet.h"

#include "platform/report/Typeface.h"

#include <QPainter>

#include <algorithm>

namespace tarn::report {
namespace {

constexpr double kLineSpacing = 1.35; // of the type size, as is the next
constexpr double kBaseline = 1.02;
constexpr double kRuleWidth = 0.5;

// The share of the width that lies left of the anchor. AddLine sets the anchor by it and Paint
// hands the same share to Draw, so the two must agree.
double Fraction(Align align)
{
    return align == Align::Left ? 0 : align == Align::Center ? 0.5 : 1;
}

// Walks a box. Without a sheet it only measures.
class Composer {
public:
    Composer(const Scope& scope, Sheet* sheet, double bottom = std::numeric_limits<double>::infinity(),
             bool oneLine = false)
        : mScope(scope), mSheet(sheet), mBottom(bottom), mOneLine(oneLine)
    {
    }

    // Returns the height used, with the space above. Content 10.8 high with padY 5 and spaceAbove
    // 12 makes a frame of 20.8 and returns 32.8.
    double Place(const Box& box, QPointF corner, double width) const
    {
        if ((box.shownIf && !IsSet(mScope.Field(*box.shownIf))) ||
            (box.hiddenIf && IsSet(mScope.Field(*box.hiddenIf))))
            return 0;

        corner.ry() += box.spaceAbove;
        // The children add their patches before this box adds its own, so the place where its fill
        // belongs is noted first.
        const size_t firstPatch = mSheet ? mSheet->patches.size() : 0;
        // Padding may eat up a narrow box; the lower limit keeps the width above zero for wrapping
        // and scaling.
        const double content =
            PlaceContent(box, corner + QPointF(box.padX, box.padY), std::max(width - 2 * box.padX, 1.0));
        // A box without content loses its padding, rules, fill and space above too. That is how an
        // empty band vanishes.
        if (content == 0)
            return 0;

        const QRectF frame(corner, QSizeF(width, content + 2 * box.padY));
        if (mSheet)
            Decorate(box, frame, firstPatch);
        return box.spaceAbove + frame.height();
    }

private:
    double PlaceContent(const Box& box, QPointF corner, double width) const
    {
        if (box.kind == Box::Kind::Text)
            return box.text.IsFigure() ? PlaceFigure(box, corner, width) : PlaceWords(box, corner, width);
        return box.kind == Box::Kind::Row ? PlaceRow(box, corner, width) : PlaceStack(box, corner, width);
    }

    double PlaceStack(const Box& box, QPointF corner, double width) const
    {
        double height = 0;
        for (const Box& child : box.children)
            height += Place(child, corner + QPointF(0, height), width);
        return height;
    }

    // The children share the width in proportion: shares 1 and 4 of 500 points give 100 and 400. A
    // child that is hidden or empty still keeps its share, so the columns stay in line. The
    // tallest child sets the height.
    double PlaceRow(const Box& box, QPointF corner, double width) const
    {
        double shares = 0;
        for (const Box& child : box.children)
            shares += child.width;

        double height = 0;
        for (const Box& child : box.children) {
            const double childWidth = width * child.width / shares;
            height = std::max(height, Place(child, corner, childWidth));
            corner.rx() += childWidth;
        }
        return height;
    }

    // A figure that is too wide is set smaller: broken or cut off, it would be misread.
    double PlaceFigure(const Box& box, QPointF corner, double width) const
    {
        if (!box.text.HasFigure(mScope))
            return 0;
        if (mSheet) {
            const QString text = box.text.Write(mScope);
            const double natural = Typeface::Of(box.style.bold).Width(text, box.style.size);
            AddLine(text, box.style, corner, width);
            if (natural > width)
                mSheet->lines.back().style.size *= width / natural;
        }
        // The height follows the size asked for, even when the figure is set smaller, so that
        // measuring, which never looks at the width, gets the same result.
        return box.style.size * kLineSpacing;
    }

    double PlaceWords(const Box& box, QPointF corner, double width) const
    {
        const QString text = box.text.Write(mScope);
        const double lineHeight = box.style.size * kLineSpacing;
        const std::vector<QStringView> lines = Typeface::Of(box.style.bold).Wrap(text, box.style.size, width);
        // For MeasureLayout: any text that wraps to at least one line counts as exactly one.
        if (mOneLine)
            return lines.empty() ? 0 : lineHeight;
        for (size_t i = 0; mSheet && i < lines.size(); ++i) {
            const double top = corner.y() + lineHeight * static_cast<double>(i);
            if (top + lineHeight > mBottom) {
                // The last line that fits shows that the text goes on.
                if (i > 0)
                    mSheet->lines.back().text += u'\u2026';
                break;
            }
            AddLine(lines[i].toString(), box.style, {corner.x(), top}, width);
        }
        // The full height, even when lines were cut off at the bottom.
        return lineHeight * static_cast<double>(lines.size());
    }

    void AddLine(const QString& text, const Style& style, QPointF corner, double width) const
    {
        if (corner.y() + style.size * kLineSpacing > mBottom)
            return;
        mSheet->lines.push_back(
            {text, corner + QPointF(width * Fraction(style.align), style.size * kBaseline), style});
    }

    void Decorate(const Box& box, QRectF frame, size_t firstPatch) const
    {
        if (frame.top() >= mBottom)
            return;
        frame.setBottom(std::min(frame.bottom(), mBottom));
        auto& patches = mSheet->patches;
        // The patches have opaque colors and are painted in order, so a fill put at the end would
        // cover those inside. Patches from before this box stay ahead of it.
        if (box.fill) // behind the patches of the boxes inside
            patches.insert(patches.begin() + static_cast<ptrdiff_t>(firstPatch), {frame, *box.fill});
        // A rule ends at y and reaches upwards: at 100 it covers 99.5 to 100. It adds nothing to
        // the height of the box.
        const auto rule = [&](double y) {
            return QRectF(frame.left(), y - kRuleWidth, frame.width(), kRuleWidth);
        };
        if (box.ruleAbove)
            patches.push_back({rule(frame.top()), *box.ruleAbove});
        if (box.ruleBelow)
            patches.push_back({rule(frame.bottom()), *box.ruleBelow});
    }

    const Scope& mScope;
    Sheet* mSheet;
    double mBottom;
    bool mOneLine;
};

} // namespace

// The patches go first so that the text lies on top of them.
void Sheet::Paint(QPainter& painter) const
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    for (const Patch& patch : patches)
        painter.fillRect(patch.area, QColor(patch.color));
    for (const auto& [text, anchor, style] : lines) {
        painter.setPen(QColor(style.color));
        Typeface::Of(style.bold).Draw(painter, text, style.size, anchor, Fraction(style.align));
    }
}

double Measure(const Box& box, const Scope& scope, double width)
{
    return Composer(scope, nullptr).Place(box, {}, width);
}

double MeasureLayout(const Box& box, const Scope& scope, double width)
{
    return Composer(scope, nullptr, std::numeric_limits<double>::infinity(), true).Place(box, {}, width);
}

// The height returned is that of the whole box, also when part of it was cut off at the bottom.
double Compose(const Box& box, const Scope& scope, QPointF corner, double width, Sheet& sheet, double bottom)
{
    return Composer(scope, &sheet, bottom).Place(box, corner, width);
}

} // namespace tarn::report
