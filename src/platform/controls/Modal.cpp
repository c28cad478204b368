#include "platform/controls/Modal.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QThread>
#include <QWindow>

#include <exception>
#include <memory>

namespace tarn {

int ShowModal(QDialog& dialog)
{
    // It is the user's turn, also in the middle of long work.
    int waits = 0;
    for (; QApplication::overrideCursor(); ++waits)
        QApplication::restoreOverrideCursor();

    const QPointer<QWidget> parent = dialog.parentWidget();
    dialog.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    const int result = dialog.exec();

    // The caller may move the focus next, which only counts in an active window.
    if (parent && parent->isVisible()) {
        parent->activateWindow();
        QApplication::setActiveWindow(parent);
    }
    for (; waits > 0; --waits)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    return result;
}

void PaintNow()
{
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
}

void PaintOnceExposed(const QWidget& window)
{
    const QDeadlineTimer patience(500);
    while (!window.windowHandle()->isExposed() && !patience.hasExpired()) {
        QThread::msleep(5);
        PaintNow();
    }
    PaintNow();
}

void PaintWhile(const std::function<void()>& work)
{
    constexpr int kPaintEvery = 20; // milliseconds
    std::exception_ptr failure;
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    worker->start();
    while (!worker->wait(QDeadlineTimer(kPaintEvery)))
        PaintNow();
    PaintNow(); // what the work posted before it ended
    if (failure)
        std::rethrow_exception(failure);
}

WaitCursor::WaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QApplication::restoreOverrideCursor();
}

} // namespace tarn
