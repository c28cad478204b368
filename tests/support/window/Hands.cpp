/*
 * Looks up objects by name in the application's top-level windows and sends them synthetic mouse
 * and key events. Clicks pass through Usable, which refuses a hidden or disabled control, and then
 * go to the widget that really receives the mouse. Keys go to the focus instead, so a control has
 * to be focused before typing. Settle lets the effects of a step finish before the next one looks
 * anything up.
 */
#include "support/window/Hands.h"

#include "platform/controls/KeyedList.h"
#include "ui/shared/EditCommands.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

namespace tarn {
namespace {

[[noreturn]] void Fail(const QString& why)
{
    throw std::runtime_error(why.toStdString());
}

template <class T = QWidget>
T& Usable(const QString& name)
{
    T& control = Get<T>(name);
    // Both tests include the ancestors, so a control on a hidden page or in a disabled group fails
    // too.
    if (!control.isVisible() || !control.isEnabled())
        Fail(name + " is hidden or disabled");
    return control;
}

// A scroll area, such as a list or grid, takes mouse events on its viewport, not on itself.
QWidget* Surface(QWidget& control)
{
    const auto* area = qobject_cast<QAbstractScrollArea*>(&control);
    return area ? area->viewport() : &control;
}

QPoint CellCentre(QAbstractItemView& view, int row, int column)
{
    const QModelIndex cell = view.model()->index(row, column);
    if (!cell.isValid())
        Fail(QString("%1 has no cell %2, %3").arg(view.objectName()).arg(row).arg(column));
    // Scrolls first, because the cell's rectangle depends on the scroll position.
    view.scrollTo(cell);
    return view.visualRect(cell).center();
}

QWidget* KeyReceiver()
{
    QWidget* popup = QApplication::activePopupWidget();
    // A popup without a focus widget of its own, such as a menu, takes the keys itself.
    QWidget* receiver = popup && !popup->focusWidget() ? popup : QApplication::focusWidget();
    if (!receiver)
        Fail("Nothing has the focus");
    return receiver;
}

} // namespace

QObject* FindNamed(const QString& name)
{
    QWidgetList windows = QApplication::topLevelWidgets();
    // Searched first, so that its controls win over those of the same name in a window behind it.
    if (QWidget* dialog = QApplication::activeModalWidget())
        windows.prepend(dialog);
    for (QWidget* window : windows) {
        if (window->objectName() == name)
            return window;
        if (auto* child = window->findChild<QObject*>(name))
            return child;
    }
    return nullptr;
}

QString Text(const QString& name)
{
    const auto& control = Get<QObject>(name);
    // The first property that the control has decides. displayText must precede text, because a
    // line edit has both and only the former includes the mask's prompts.
    for (const char* property : {"displayText", "plainText", "currentText", "text"}) {
        if (control.property(property).isValid())
            return control.property(property).toString();
    }
    return Get<ListBox>(name).Text();
}

QStringList Items(const QString& list)
{
    const auto& entries = Get<KeyedList>(list);
    QStringList texts;
    for (int i = 0; i < entries.Count(); ++i)
        texts += entries.ItemText(i);
    return texts;
}

bool IsEnabled(const QString& name)
{
    // Read as a property, since the name may belong to an action, which is no widget.
    return Get<QObject>(name).property("enabled").toBool();
}

bool IsShown(const QString& name)
{
    return Get(name).isVisible();
}

bool IsChecked(const QString& name)
{
    return Get<QObject>(name).property("checked").toBool();
}

QString Focused()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

void Click(const QString& name, Qt::MouseButton button)
{
    QWidget* surface = Surface(Usable(name));
    // Check boxes and option buttons may be wider than the part that takes a click.
    const QPoint place(std::min(surface->width() / 2, 8), surface->height() / 2);
    // Right-to-left layouts are mirrored: in a box 200 wide the click lands at 192 instead of 8.
    const bool captionFirst = surface->layoutDirection() == Qt::RightToLeft;
    QTest::mouseClick(surface, button, {},
                      captionFirst ? QPoint(surface->width() - place.x(), place.y()) : place);
    Settle();
}

void RightClick(const QString& name)
{
    QWidget* surface = Surface(Usable(name));
    // Sent directly, because a simulated right click does not bring about a context menu event.
    QContextMenuEvent event(QContextMenuEvent::Mouse, surface->rect().center(),
                            surface->mapToGlobal(surface->rect().center()));
    QApplication::sendEvent(surface, &event);
    Settle();
}

void Hover(const QString& name)
{
    // Uses Get, so a disabled control can be hovered over as well.
    QWidget* surface = Surface(Get(name));
    const QPointF place = surface->rect().center();
    QMouseEvent event(QEvent::MouseMove, place, surface->mapToGlobal(place), Qt::NoButton, {}, {});
    QApplication::sendEvent(surface, &event);
}

void ClickCell(const QString& view, int row, int column, Qt::KeyboardModifiers modifiers)
{
    auto& items = Usable<QAbstractItemView>(view);
    QTest::mouseClick(items.viewport(), Qt::LeftButton, modifiers, CellCentre(items, row, column));
    Settle();
}

void DoubleClickCell(const QString& view, int row, int column)
{
    ClickCell(view, row, column);
    // Looked up again, because the first click may have replaced the view.
    auto& items = Usable<QAbstractItemView>(view);
    QTest::mouseDClick(items.viewport(), Qt::LeftButton, {}, CellCentre(items, row, column));
    Settle();
}

void ClickHeader(const QString& grid, int column)
{
    const QHeaderView* header = Usable<QTableView>(grid).horizontalHeader();
    // The section's position allows for horizontal scrolling.
    const QPoint place(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                       header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, place);
    Settle();
}

void Choose(const QString& list, const QString& entry)
{
    auto* combo = qobject_cast<QComboBox*>(&Usable(list));
    const int index = combo ? combo->findText(entry) : Get<KeyedList>(list).IndexOfText(entry);
    if (index < 0)
        Fail(list + " has no entry " + entry);
    if (!combo) {
        ClickCell(list, index, 0);
        return;
    }
    Focus(list);
    combo->showPopup();
    // This only moves the highlight in the drop-down; the Return key makes the choice, as it would
    // for a user.
    combo->view()->setCurrentIndex(combo->model()->index(index, combo->modelColumn()));
    QTest::keyClick(combo->view(), Qt::Key_Return);
    Activate(combo->window());
}

void Menu(const QString& item)
{
    auto& action = Get<QAction>(item);
    for (const QObject* holder : action.associatedObjects()) {
        const auto* menu = qobject_cast<const QMenu*>(holder);
        // An untitled menu counts as a popup and must be open. A titled one, as in a menu bar, may
        // be closed.
        const bool closedPopup = menu && menu->title().isEmpty() && !menu->isVisible();
        if (!action.isEnabled() || (menu && !menu->isEnabled()) || closedPopup)
            Fail(item + " cannot be chosen");
    }
    // Closed before the action runs, as when a user picks an item, so that the action finds the
    // window active again.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        Activate(popup->parentWidget()->window());
    }
    action.trigger();
    Settle();
}

void Focus(const QString& name)
{
    Usable(name).setFocus(Qt::TabFocusReason);
    Settle();
}

void Type(const QString& keys)
{
    for (const QChar c : keys) {
        // The receiver is looked up for each key, because the one before may have moved the focus
        // or opened a dialog. For other keys the code comes from the upper-case letter, as Qt
        // numbers them, while the text keeps its case: "a" sends Key_A with "a".
        if (c == u'\t' || c == u'\n')
            QTest::keyClick(KeyReceiver(), c == u'\t' ? Qt::Key_Tab : Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, KeyReceiver(), static_cast<Qt::Key>(c.toUpper().unicode()),
                                QString(c), {});
        Settle();
    }
}

void Press(QKeyCombination key)
{
    QTest::keyClick(KeyReceiver(), key.key(), key.keyboardModifiers());
    Settle();
}

void Fill(const QString& box, const QString& keys)
{
    Focus(box);
    // Selects everything explicitly, so that Delete empties the box wherever the cursor was.
    EditTarget(&Get(box)).SelectAll();
    Press(Qt::Key_Delete);
    Type(keys);
}

void Activate(QWidget* window)
{
    Settle();
    // An open popup is left alone, since activating the window could close it.
    if (window->isVisible() && !window->isActiveWindow() && QApplication::activePopupWidget() == nullptr) {
        window->activateWindow();
        Settle();
    }
}

void Settle()
{
    QApplication::processEvents();
    // A second pass for events that the first one queued.
    QApplication::processEvents();
    // processEvents leaves deferred deletions waiting. Running them here keeps closed windows from
    // being found by name, but a reference obtained before Settle may no longer be valid after it.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace tarn
