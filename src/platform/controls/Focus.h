// Got-focus and lost-focus as a form needs them.
//
// Both are raised only when the focus moves between controls of one window, so a message box or a switch to
// another program raises nothing, and lost-focus is never raised from within a lost-focus handler.
#pragma once

#include <QScopedValueRollback>
#include <QWidget>

#include <functional>

namespace tarn {

// A control's children, such as a grid's cell editor, count as part of it.
void OnGotFocus(QWidget* control, std::function<void()> handler);
void OnLostFocus(QWidget* control, std::function<void()> handler);
// For every control of the window, before the control's own got-focus handler.
void OnAnyGotFocus(QWidget* window, std::function<void(QWidget*)> handler);

// For a lost-focus handler that refuses the entry: gives the control the focus back.
void KeepFocus(QWidget* control);

// A shortcut, a toolbar button or a default button takes no focus. This raises lost-focus for the window's
// focused control all the same, so that what was typed counts. False when its handler refused the entry.
bool CommitFocus(QWidget* window);

// No lost-focus is raised while the result lives.
[[nodiscard]] QScopedValueRollback<bool> SilenceLostFocus();

} // namespace tarn
