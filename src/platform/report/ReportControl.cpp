/*
 * Runs a report either into a preview window or straight to a printer. SelectPrinter leaves its
 * result in mChosenPrinter, which is never printed on itself: OpenPrinter copies its settings to a
 * new printer for each job, and a preview takes its paper size. Previews stay open beside one
 * another and print by calling back into this object.
 */
#include "platform/report/ReportControl.h"

#include "platform/report/Document.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/Printers.h"
#include "platform/report/Printing.h"

#include <QPrinter>

#include <algorithm>

namespace tarn {
namespace {

// Where Letter is the usual paper; the rest of the world uses A4. No locale at all counts as US.
QPageSize PaperOfLocale()
{
    constexpr QLocale::Territory kLetterLands[] = {
        QLocale::AnyTerritory, QLocale::UnitedStates, QLocale::Canada,    QLocale::Mexico,
        QLocale::Chile,        QLocale::Colombia,     QLocale::CostaRica, QLocale::ElSalvador,
        QLocale::Guatemala,    QLocale::Nicaragua,    QLocale::Panama,    QLocale::Philippines,
        QLocale::PuertoRico,   QLocale::Venezuela};
    return QPageSize(std::ranges::count(kLetterLands, QLocale().territory()) > 0 ? QPageSize::Letter
                                                                                 : QPageSize::A4);
}

} // namespace

ReportControl::ReportControl(IconSource icons, ErrorHandler previewFailed)
    : mIcons(std::move(icons)), mPreviewFailed(std::move(previewFailed))
{
}

ReportControl::~ReportControl()
{
    // The windows' print callbacks hold `this`, so none may outlive it. Those already closed have
    // become null, and deleting null does nothing.
    for (const QPointer<QWidget>& preview : mPreviews)
        delete preview;
}

int ReportControl::PrinterCount()
{
    return ThePrinters().Count();
}

void ReportControl::Run()
{
    if (mDestination == Destination::Preview)
        Preview();
    else
        PrintAtOnce();
}

void ReportControl::SelectPrinter(QWidget* parent)
{
    // The dialog starts from the earlier choice but works on a new object, so cancelling leaves
    // mChosenPrinter as it was.
    std::unique_ptr<QPrinter> printer = OpenPrinter();
    if (ThePrinters().AskForSetup(*printer, parent))
        mChosenPrinter = std::move(printer);
}

QWidget* ReportControl::FindReportWindow() const
{
    // Searched from the back, so the window opened last is found first. Entries of deleted windows
    // are null and are passed over.
    const auto open =
        std::find_if(mPreviews.rbegin(), mPreviews.rend(),
                     [](const QPointer<QWidget>& preview) { return preview && preview->isVisible(); });
    return open == mPreviews.rend() ? nullptr : open->data();
}

// A preview never asks the system for its printers, which can take seconds.
void ReportControl::Preview()
{
    // The size comes from the printer chosen earlier or else from the locale, and no new printer
    // is opened.
    const QPageSize paper = mChosenPrinter ? mChosenPrinter->pageLayout().pageSize() : PaperOfLocale();
    // The window deletes itself when closed, so it is held only through a QPointer. If its first
    // page fails, the exception leaves here before the list is touched.
    auto* window =
        new report::PreviewWindow(std::make_unique<report::Document>(mReportFile, mWorkDatabase, paper),
                                  {.icon = mIcons,
                                   .print = [this](const report::Document& document,
                                                   QWidget* parent) { PrintFromPreview(document, parent); },
                                   .failed = mPreviewFailed});
    // Clears out closed windows, so that the list does not grow with each preview.
    std::erase(mPreviews, nullptr);
    mPreviews.emplace_back(window);
    window->setWindowTitle(WindowTitle());
    window->show();
}

void ReportControl::PrintAtOnce() const
{
    const std::unique_ptr<QPrinter> printer = OpenPrinter();
    // The document is laid out for this printer's own paper size, and no dialog is shown.
    report::Print({mReportFile, mWorkDatabase, printer->pageLayout().pageSize()}, *printer);
}

void ReportControl::PrintFromPreview(const report::Document& document, QWidget* parent) const
{
    const std::unique_ptr<QPrinter> printer = OpenPrinter();
    // The dialog opens with the paper that the preview was laid out for, in place of the chosen
    // printer's. Should the user pick a smaller one there, Print reduces the pages.
    printer->setPageSize(document.Paper());
    printer->setDocName(document.Title()); // the dialog proposes a file of this name
    if (ThePrinters().AskToPrint(*printer, document.PageCount(), parent))
        report::Print(document, *printer);
}

// Each job gets a printer object of its own, so that one job's page range or file never carries over.
std::unique_ptr<QPrinter> ReportControl::OpenPrinter() const
{
    std::unique_ptr<QPrinter> printer = ThePrinters().OpenDefault();
    // What is not listed here, such as the page range and the output file, keeps the new printer's
    // defaults. The name comes first, as the other settings are meant for that printer.
    if (mChosenPrinter) {
        printer->setPrinterName(mChosenPrinter->printerName());
        printer->setPageSize(mChosenPrinter->pageLayout().pageSize());
        printer->setPaperSource(mChosenPrinter->paperSource());
        printer->setDuplex(mChosenPrinter->duplex());
        printer->setColorMode(mChosenPrinter->colorMode());
        printer->setCopyCount(mChosenPrinter->copyCount());
    }
    // Documents are given a paper size without an orientation, so portrait is set whatever the
    // default or chosen printer has.
    printer->setPageOrientation(QPageLayout::Portrait);
    return printer;
}

} // namespace tarn
