// A report laid out for one paper. It holds its own rows, and makes each page when that is asked for.
#pragma once

#include "platform/report/Pagination.h"
#include "platform/report/Sheet.h"

#include <QPageSize>

namespace tarn::report {

// The errors that it throws name the report file.
class Document {
public:
    Document(const QString& reportFile, const QString& databasePath, const QPageSize& paper);
    Q_DISABLE_COPY_MOVE(Document)

    const QString& Title() const { return mReport.title; }
    const QPageSize& Paper() const { return mPaper; }
    QSizeF PageSize() const { return mPaper.size(QPageSize::Point); }
    int PageCount() const { return static_cast<int>(mPages.size()); }
    Sheet Page(int index) const;

private:
    QRectF PrintArea() const;

    QString mReportFile;
    QPageSize mPaper;
    Definition mReport;
    Table mTable;
    std::vector<PagePlan> mPages;
};

} // namespace tarn::report
