/*
 * Lays a sheet of paper on a desk and scrolls and scales it there. Changes of fit, zoom and window
 * size all end in Arrange, which settles mZoom first, sets both scroll bars from it and then emits
 * ZoomChanged. Painting only reads that state, so its margins must agree with those in the scroll
 * ranges.
 */
#include "platform/report/PageView.h"

#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace tarn::report {
namespace {

constexpr int kDesk = 16; // pixels around the paper
constexpr double kZoomSteps[] = {0.25, 0.5, 0.75, 1, 1.25, 1.5, 2, 3, 4};

// Keeps the middle of the view on the same spot of the paper, unless the view is at the paper's edge.
void SetExtent(QScrollBar& bar, double paper, int view)
{
    // Maximum plus page step is the old extent, so this is a fraction of it: value 100, step 400
    // and maximum 600 give 0.3, and a new extent of 2000 then scrolls to 400. It is read before
    // setRange, which may move the value.
    const double middle = (bar.value() + bar.pageStep() / 2.0) / (bar.maximum() + bar.pageStep());
    const bool atStart = bar.value() == 0;
    const int extent = qRound(paper) + 2 * kDesk;
    bar.setRange(0, std::max(extent - view, 0));
    // At least 1, so that the division above cannot meet zero on the next call.
    bar.setPageStep(std::max(view, 1));
    bar.setSingleStep(30);
    bar.setValue(atStart ? 0 : qRound(middle * extent - view / 2.0));
}

} // namespace

PageView::PageView(QSizeF pageSize, QWidget* parent) : QAbstractScrollArea(parent), mPageSize(pageSize)
{
    setFrameShape(QFrame::NoFrame);
    // A bar that came and went would change the width that the page is fitted to.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void PageView::SetSheet(Sheet sheet)
{
    mSheet = std::move(sheet);
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void PageView::SetFit(Fit fit)
{
    mFit = fit;
    Arrange();
}

void PageView::ZoomIn()
{
    // A fitted zoom may lie between two steps: 1.1 goes up to 1.25, as does 1 itself. From 4
    // upwards nothing happens.
    const auto step = std::ranges::upper_bound(kZoomSteps, mZoom);
    if (step != std::end(kZoomSteps))
        SetZoom(*step);
}

void PageView::ZoomOut()
{
    // The step before the first one that is not smaller: 1.1 goes down to 1, and 1 to 0.75.
    const auto step = std::ranges::lower_bound(kZoomSteps, mZoom);
    if (step != std::begin(kZoomSteps))
        SetZoom(*(step - 1));
}

void PageView::SetZoom(double zoom)
{
    mZoom = zoom;
    // Without a fit, the next resize leaves this zoom alone.
    SetFit(Fit::None);
}

QSizeF PageView::TrueSize() const
{
    // The page is measured in points, 72 to the inch: 612 points at 96 dots per inch are 816
    // pixels.
    return mPageSize * logicalDpiX() / 72;
}

void PageView::Arrange()
{
    const QSize view = viewport()->size();
    if (mFit != Fit::None) {
        const double across = (view.width() - 2 * kDesk) / TrueSize().width();
        const double down = (view.height() - 2 * kDesk) / TrueSize().height();
        // The lower limit also keeps the zoom positive when the window is narrower than its two
        // margins.
        mZoom = std::max(mFit == Fit::Width ? across : std::min(across, down), kZoomSteps[0]);
    }
    SetExtent(*horizontalScrollBar(), TrueSize().width() * mZoom, view.width());
    SetExtent(*verticalScrollBar(), TrueSize().height() * mZoom, view.height());
    viewport()->update();
    emit ZoomChanged();
}

void PageView::resizeEvent(QResizeEvent*)
{
    Arrange();
}

void PageView::paintEvent(QPaintEvent*)
{
    const QSize size = (TrueSize() * mZoom).toSize();
    const QSize spare = viewport()->size() - size;
    // Centred while there is room: 1000 pixels of view and 816 of paper leave 92 on the left.
    // Otherwise the margin is kDesk, less what is scrolled.
    const QRect paper({std::max(spare.width() / 2, kDesk) - horizontalScrollBar()->value(),
                       std::max(spare.height() / 2, kDesk) - verticalScrollBar()->value()},
                      size);

    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor(0x8a, 0x90, 0x99));
    painter.fillRect(paper.translated(2, 2), QColor(0, 0, 0, 60));
    painter.fillRect(paper, Qt::white);
    painter.translate(paper.topLeft());
    // Taken from the rounded width, so that the drawing fills exactly the white rectangle below
    // it.
    const double scale = size.width() / mPageSize.width();
    painter.scale(scale, scale);
    mSheet.Paint(painter);
}

} // namespace tarn::report
