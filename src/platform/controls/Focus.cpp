/*
 * Narrows the signals of the single FocusWatcher to one control or window. Each connection has
 * that widget as its context and ends with it. A refusal travels through mRefused: Commit clears
 * it, a handler sets it by calling KeepFocus, and Commit returns the outcome.
 */
#include "platform/controls/Focus.h"

#include "platform/controls/FocusWatcher.h"

namespace tarn {
namespace {

// True for the control itself as well as for its children; a null widget is held by none.
bool Holds(const QWidget* control, const QWidget* widget)
{
    return widget && control->isAncestorOf(widget);
}

} // namespace

void OnGotFocus(QWidget* control, std::function<void()> handler)
{
    QObject::connect(&FocusWatcher::Instance(), &FocusWatcher::Entered, control,
                     [control, handler = std::move(handler)](QWidget* from, QWidget* to) {
                         // Only crossing the control's border counts, so a step from a grid into
                         // its cell editor raises nothing.
                         if (Holds(control, to) && !Holds(control, from))
                             handler();
                     });
}

void OnLostFocus(QWidget* control, std::function<void()> handler)
{
    QObject::connect(&FocusWatcher::Instance(), &FocusWatcher::Left, control,
                     [control, handler = std::move(handler)](QWidget* from, QWidget* to) {
                         // A window that is closing hands the focus from one dying control to the next.
                         if (control->window()->isVisible() && Holds(control, from) && !Holds(control, to))
                             handler();
                     });
}

void OnAnyGotFocus(QWidget* window, std::function<void(QWidget*)> handler)
{
    QObject::connect(&FocusWatcher::Instance(), &FocusWatcher::Entering, window,
                     [window, handler = std::move(handler)](QWidget* to) {
                         if (to->window() == window && window->isVisible())
                             handler(to);
                     });
}

void KeepFocus(QWidget* control)
{
    // Within a lost-focus handler the watcher is silent, so moving the focus back raises no second
    // lost-focus.
    FocusWatcher::Instance().mRefused = true;
    control->setFocus();
}

bool CommitFocus(QWidget* window)
{
    return FocusWatcher::Instance().Commit(window);
}

QScopedValueRollback<bool> SilenceLostFocus()
{
    // Restores the earlier value at the end, so silences can be nested.
    return QScopedValueRollback(FocusWatcher::Instance().mSilent, true);
}

} // namespace tarn
