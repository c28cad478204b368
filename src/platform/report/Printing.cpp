/*
 * Chooses the pages, then paints them one after another with a single painter that spans the whole
 * job. A refusal by the printer at the start, between pages or at the end becomes an Error from
 * Fail.
 */
#include "platform/report/Printing.h"

#include "platform/db/Error.h"
#include "platform/report/Document.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace tarn::report {
namespace {

// Ranges count from 1 and the result from 0: the range 2-3 gives 1 and 2, or 2 and 1 when the last
// page goes first. No range means the whole document.
std::vector<int> PagesToPrint(const Document& document, const QPrinter& printer)
{
    const QPageRanges ranges = printer.pageRanges();
    std::vector<int> pages;
    for (int page = 0; page < document.PageCount(); ++page) {
        if (ranges.isEmpty() || ranges.contains(page + 1))
            pages.push_back(page);
    }
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(pages);
    return pages;
}

// Never enlarges: a page 612 points wide on paper 595 wide shrinks to 0.972, which at 600 dots per
// inch makes about 8.1 dots per point.
double DotsPerPoint(const Document& document, const QPrinter& printer)
{
    const QSizeF paper = printer.paperRect(QPrinter::Point).size();
    const QSizeF page = document.PageSize();
    return std::min({1.0, paper.width() / page.width(), paper.height() / page.height()}) *
           printer.resolution() / 72;
}

[[noreturn]] void Fail(const QPrinter& printer)
{
    const QString target =
        printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    throw Error(Error::DeviceUnavailable, QString("Cannot print to \"%1\".").arg(target));
}

} // namespace

void Print(const Document& document, QPrinter& printer)
{
    const std::vector<int> pages = PagesToPrint(document, printer);
    // Left before the painter begins, so that no empty job is sent.
    if (pages.empty())
        return;

    printer.setDocName(document.Title());
    printer.setFullPage(true); // the document has its own margins
    QPainter painter;
    if (!painter.begin(&printer))
        Fail(printer);
    const double scale = DotsPerPoint(document, printer);
    painter.scale(scale, scale);
    for (const int page : pages) {
        // Beginning the painter has already opened the first page, so a new one is needed only
        // before the others.
        if (page != pages.front() && !printer.newPage())
            Fail(printer);
        document.Page(page).Paint(painter);
    }
    // Some failures show only once the job is closed.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        Fail(printer);
}

} // namespace tarn::report
