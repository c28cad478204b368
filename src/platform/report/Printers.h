// The system's printers and their dialogs. Tests put scripted ones in their place.
#pragma once

#include <memory>

class QPrinter;
class QWidget;

namespace tarn {

// Any of these may block for seconds while the system looks for printers.
class Printers {
public:
    virtual ~Printers() = default;

    virtual int Count() = 0;
    virtual std::unique_ptr<QPrinter> OpenDefault() = 0;
    // Both let the user change the printer and its settings, and return false when cancelled.
    virtual bool AskForSetup(QPrinter& printer, QWidget* parent) = 0;
    virtual bool AskToPrint(QPrinter& printer, int pageCount, QWidget* parent) = 0;
};

Printers& ThePrinters();
// Null brings the system's printers back.
void SetPrinters(Printers* printers);

} // namespace tarn
