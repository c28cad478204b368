// The face of the report engine: runs a report file into a preview window or onto the printer.
#pragma once

#include "platform/db/Error.h"

#include <QIcon>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QPrinter;

namespace tarn {

namespace report {
class Document;
}

class ReportControl {
public:
    enum class Destination { Preview, Printer };
    using IconSource = std::function<QIcon(const QString& name)>;
    using ErrorHandler = std::function<void(const Error& error)>;

    // The handler is told what goes wrong later, in a preview window. The control's own calls throw.
    ReportControl(IconSource icons, ErrorHandler previewFailed);
    // Closes the previews.
    ~ReportControl();
    Q_DISABLE_COPY_MOVE(ReportControl)

    static QString WindowTitle() { return "Tarnwick Report"; }
    static int PrinterCount();

    void SetReportFile(const QString& path) { mReportFile = path; }
    void SetWorkDatabase(const QString& path) { mWorkDatabase = path; }
    void SetDestination(Destination destination) { mDestination = destination; }
    // A preview opens on top of all windows with its own copy of the rows, and stays until it is closed.
    void Run();

    // The choice holds for later runs, and gives their previews the printer's paper.
    void SelectPrinter(QWidget* parent);
    // The newest preview that is still open; null when there is none.
    QWidget* FindReportWindow() const;

private:
    void Preview();
    void PrintAtOnce() const;
    void PrintFromPreview(const report::Document& document, QWidget* parent) const;
    std::unique_ptr<QPrinter> OpenPrinter() const;

    const IconSource mIcons;
    const ErrorHandler mPreviewFailed;
    QString mReportFile;
    QString mWorkDatabase;
    Destination mDestination = Destination::Preview;
    std::unique_ptr<QPrinter> mChosenPrinter;
    std::vector<QPointer<QWidget>> mPreviews;
};

} // namespace tarn
