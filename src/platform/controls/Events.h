// Key and mouse handlers for any control, without deriving a class from it.
#pragma once

#include <QKeyEvent>
#include <QWidget>

#include <functional>

namespace tarn {

// The handlers that return a bool swallow the event by returning true.
using KeyHandler = std::function<bool(const QKeyEvent&)>;

void OnEvent(QWidget* control, QEvent::Type type, std::function<bool(QEvent&)> handler);
void OnKeyDown(QWidget* control, KeyHandler handler);
// The right mouse button or the menu key.
void OnContextMenu(QWidget* control, std::function<void()> handler);
// Called with true while the mouse moves over the control and with false when it leaves.
void OnHover(QWidget* control, const std::function<void(bool over)>& handler);

// Sees every event of that type on its way to the window's focused control.
void PreviewKeys(QWidget* window, QEvent::Type type, KeyHandler handler);
// Enter acts as Tab in this window, except that it presses a button and breaks a line in a notes box.
void MoveOnWithEnter(QWidget* window);

} // namespace tarn
