/*
 * Reaches the system's printers through Qt, and holds the pointer by which others can be put in
 * their place. Callers go through ThePrinters each time, so a replacement takes effect at the next
 * call.
 */
#include "platform/report/Printers.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

namespace tarn {
namespace {

class SystemPrinters : public Printers {
public:
    int Count() override { return static_cast<int>(QPrinterInfo::availablePrinterNames().size()); }

    std::unique_ptr<QPrinter> OpenDefault() override
    {
        // A printer without a name is the system's default one.
        return std::make_unique<QPrinter>(QPrinter::HighResolution);
    }

    // Only the print dialog offers a choice of printers, so it serves here with its "Print" renamed.
    bool AskForSetup(QPrinter& printer, QWidget* parent) override
    {
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle("Printer Setup");
        // This replaces the whole set of options, so the dialog's default offers, such as a page
        // range, are dropped.
        dialog.setOptions(QPrintDialog::PrintShowPageSize);
        // Where the dialog has no button box of its own, the button keeps its text.
        if (const auto* buttons = dialog.findChild<QDialogButtonBox*>({}, Qt::FindDirectChildrenOnly)) {
            if (QPushButton* accept = buttons->button(QDialogButtonBox::Ok))
                accept->setText("OK");
        }
        return dialog.exec() == QDialog::Accepted;
    }

    bool AskToPrint(QPrinter& printer, int pageCount, QWidget* parent) override
    {
        QPrintDialog dialog(&printer, parent);
        dialog.setMinMax(1, pageCount);
        return dialog.exec() == QDialog::Accepted;
    }
};

// Not owned: it must live until SetPrinters is called with another or with null.
Printers* gScripted = nullptr;

} // namespace

Printers& ThePrinters()
{
    static SystemPrinters system;
    return gScripted ? *gScripted : system;
}

void SetPrinters(Printers* printers)
{
    gScripted = printers;
}

} // namespace tarn
