// Waiting, for the user or for long work.
#pragma once

#include <QtGlobal>

class QDialog;

namespace tarn {

// Blocks the dialog's parent windows only, so that an independent window can still be answered.
int ShowModal(QDialog& dialog);

// Lets the windows paint in the middle of long work. No key or click gets through, and no timer: the alarm
// monitor would find the database locked by that very work.
void PaintNow();

class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    Q_DISABLE_COPY_MOVE(WaitCursor)
};

} // namespace tarn
