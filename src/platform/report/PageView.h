// Shows one sheet of paper on a grey desk, enlarged or fitted to the window.
#pragma once

#include "platform/report/Sheet.h"

#include <QAbstractScrollArea>

namespace tarn::report {

class PageView : public QAbstractScrollArea {
    Q_OBJECT

public:
    enum class Fit { None, Width, Page };

    PageView(QSizeF pageSize, QWidget* parent);

    // Shows the top of the sheet.
    void SetSheet(Sheet sheet);
    // 1 is the paper's true size.
    double Zoom() const { return mZoom; }
    void SetFit(Fit fit);
    void ZoomIn();
    void ZoomOut();

signals:
    void ZoomChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QSizeF TrueSize() const;
    void SetZoom(double zoom);
    void Arrange();

    const QSizeF mPageSize;
    Sheet mSheet;
    Fit mFit = Fit::Width;
    double mZoom = 1;
};

} // namespace tarn::report
