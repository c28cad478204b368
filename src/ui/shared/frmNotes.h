// The dialog for an invoice's notes and a time entry's comments. However it is closed, its text counts.
#pragma once

#include "ui/shared/Dialog.h"

namespace tarn {

class NotesBox;

class frmNotes : public Dialog {
    Q_OBJECT

public:
    // Shows the dialog and returns the text that it held when it closed.
    static QString Edit(const QString& caption, const QString& text);

private:
    frmNotes(const QString& caption, const QString& text);

    NotesBox* txtInvoiceNotes;
};

} // namespace tarn
