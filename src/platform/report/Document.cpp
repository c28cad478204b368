#include "platform/report/Document.h"

#include "platform/db/Error.h"
#include "platform/report/ReportFile.h"
#include "platform/report/TableReader.h"

namespace tarn::report {
namespace {

constexpr QMarginsF kMargins(50, 48, 50, 32);

// The layouts need a full sheet. For smaller paper they are made for A4, and printing reduces them.
QPageSize AtLeastFullSheet(const QPageSize& paper)
{
    const QSize size = paper.sizePoints();
    const bool full = size.width() >= QPageSize::sizePoints(QPageSize::A4).width() &&
                      size.height() >= QPageSize::sizePoints(QPageSize::Letter).height();
    return full ? paper : QPageSize(QPageSize::A4);
}

} // namespace

Document::Document(const QString& reportFile, const QString& databasePath, const QPageSize& paper)
    : mReportFile(reportFile), mPaper(AtLeastFullSheet(paper))
{
    try {
        mReport = ReadReportFile(reportFile);
        mTable = ReadTable(mReport, databasePath);
        mPages = Paginate(mReport, mTable, PrintArea().size());
    } catch (const Error& error) {
        throw InFile(reportFile, error);
    }
}

QRectF Document::PrintArea() const
{
    return QRectF({}, PageSize()).marginsRemoved(kMargins);
}

Sheet Document::Page(int index) const
{
    const PagePlan& page = mPages.at(index);
    const auto scopeOf = [&](const Band& band) {
        return Scope{mTable, band.first, band.end, page.number, page.count};
    };
    const QRectF area = PrintArea();
    try {
        Sheet sheet;
        QPointF corner = area.topLeft();
        for (const Band& band : page.bands) {
            if (band.cut > 0) {
                Compose(*band.box, scopeOf(band), corner, area.width(), sheet, corner.y() + band.cut);
                corner.ry() += band.cut;
            } else {
                corner.ry() += Compose(*band.box, scopeOf(band), corner, area.width(), sheet);
            }
        }

        corner.setY(area.bottom() - Measure(*page.footer.box, scopeOf(page.footer), area.width()));
        Compose(*page.footer.box, scopeOf(page.footer), corner, area.width(), sheet);
        return sheet;
    } catch (const Error& error) {
        throw InFile(mReportFile, error);
    }
}

} // namespace tarn::report
