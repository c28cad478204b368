/*
 * Remembers the last focused control of each window and compares every focus change with it. Focus
 * that returns to the same control, as after a message box, therefore raises nothing. Otherwise
 * FocusMoved raises Left for the old control, then Entering and Entered for the new one. After a
 * mouse press Left is put off, and RaiseWaiting delivers it.
 */
#include "platform/controls/FocusWatcher.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMenuBar>
#include <QScopedValueRollback>

#include <utility>

namespace tarn {

// The first call needs an existing QApplication, which becomes the watcher's parent.
FocusWatcher& FocusWatcher::Instance()
{
    static auto* const watcher = new FocusWatcher;
    return *watcher;
}

FocusWatcher::FocusWatcher() : QObject(qApp)
{
    qApp->installEventFilter(this);
    FocusMoved(QApplication::focusWidget());
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* to) { FocusMoved(to); });
}

bool FocusWatcher::Commit(QWidget* window)
{
    // A Left still waiting from a mouse press goes first. If its handler refuses, the focused
    // control is not asked.
    mRefused = false;
    RaiseWaiting();
    if (!mRefused)
        RaiseLeft(mFocusByWindow.value(window), nullptr);
    return !mRefused;
}

bool FocusWatcher::eventFilter(QObject*, QEvent* event)
{
    // This event comes before focusChanged and is the one that carries the reason.
    if (event->type() == QEvent::FocusAboutToChange)
        mByMouse = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
    else if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::KeyPress)
        RaiseWaiting();
    return false;
}

void FocusWatcher::FocusMoved(QWidget* to)
{
    // Taken and reset before the early returns, so the reason cannot stick to a later change.
    const bool byMouse = std::exchange(mByMouse, false);
    // The menu bar only borrows the focus, and the Edit menu needs the selection as it was.
    if (!to || qobject_cast<QMenuBar*>(to))
        return;

    QWidget* window = to->window();
    if (!mFocusByWindow.contains(window))
        connect(window, &QObject::destroyed, this, [this, window] { mFocusByWindow.remove(window); });
    const QPointer<QWidget> from = std::exchange(mFocusByWindow[window], to);
    if (from == to)
        return;

    const QPointer<QWidget> target = to;
    if (byMouse && !mSilent) {
        // The press has not reached its control yet. After a message box it would leave a button stuck down.
        mWaitingFrom = from;
        mWaitingTo = to;
        QMetaObject::invokeMethod(this, &FocusWatcher::RaiseWaiting, Qt::QueuedConnection);
    } else {
        RaiseLeft(from, to);
    }
    // A lost-focus handler may have deleted the target or moved the focus elsewhere; then the
    // target was never entered.
    if (target && mFocusByWindow.value(window) == target) {
        emit Entering(target);
        emit Entered(from, target);
    }
}

void FocusWatcher::RaiseLeft(QWidget* from, QWidget* to)
{
    if (!from || mSilent)
        return;
    // Keeps a handler that moves the focus from raising Left again.
    const QScopedValueRollback silent(mSilent, true);
    emit Left(from, to);
}

void FocusWatcher::RaiseWaiting()
{
    // Emptying mWaitingFrom makes the first caller deliver and the later ones do nothing.
    RaiseLeft(std::exchange(mWaitingFrom, nullptr), mWaitingTo);
}

} // namespace tarn
