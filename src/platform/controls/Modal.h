// Waiting, for the user or for long work.
#pragma once

#include <QtGlobal>

#include <functional>

class QDialog;
class QWidget;

namespace tarn {

// Blocks the dialog's parent windows only, so that an independent window can still be answered.
int ShowModal(QDialog& dialog);

// Lets the windows paint in the middle of long work. No key or click gets through, and no timer: the alarm
// monitor would find the database locked by that very work.
void PaintNow();
// The same for a window that was only just shown, which the desktop takes a moment to put on the screen.
void PaintOnceExposed(const QWidget& window);
// Runs long work that touches no widget on a thread of its own, while the windows go on painting as PaintNow
// lets them; it returns when the work is done, and throws what the work threw.
void PaintWhile(const std::function<void()>& work);

class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    Q_DISABLE_COPY_MOVE(WaitCursor)
};

} // namespace tarn
