/*
 * Attaches handlers to existing widgets, mostly through event filters. A Filter watches one object
 * for one event type and hands matching events to its handler. OnKeyDown and OnHover build on
 * OnEvent, which watches the control itself, while MoveOnWithEnter builds on PreviewKeys, which
 * watches the whole application.
 */
#include "platform/controls/Events.h"

#include <QApplication>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tarn {
namespace {

class Filter : public QObject {
public:
    using Handler = std::function<bool(QObject*, QEvent&)>;

    // The owner deletes the filter, and Qt drops a deleted filter from whatever it watched, so one
    // installed on qApp ends with its window.
    Filter(QObject* owner, QObject* watched, QEvent::Type type, Handler handler)
        : QObject(owner), mType(type), mHandler(std::move(handler))
    {
        watched->installEventFilter(this);
    }

private:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        // The type is compared first, so a handler may cast the event to the class that belongs to
        // its type.
        return event->type() == mType && mHandler(receiver, *event);
    }

    QEvent::Type mType;
    Handler mHandler;
};

// Lists and grids get their mouse events through their viewport.
QWidget* Surface(QWidget* control)
{
    const auto* area = qobject_cast<QAbstractScrollArea*>(control);
    return area ? area->viewport() : control;
}

} // namespace

void OnEvent(QWidget* control, QEvent::Type type, std::function<bool(QEvent&)> handler)
{
    new Filter(control, control, type,
               [handler = std::move(handler)](QObject*, QEvent& event) { return handler(event); });
}

void OnKeyDown(QWidget* control, KeyHandler handler)
{
    OnEvent(control, QEvent::KeyPress, [handler = std::move(handler)](QEvent& event) {
        return handler(static_cast<QKeyEvent&>(event));
    });
}

void OnContextMenu(QWidget* control, std::function<void()> handler)
{
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(control, &QWidget::customContextMenuRequested, control, std::move(handler));
}

void OnHover(QWidget* control, const std::function<void(bool over)>& handler)
{
    // Without tracking, move events come only while a button is held down.
    Surface(control)->setMouseTracking(true);
    for (const QEvent::Type type : {QEvent::MouseMove, QEvent::Leave}) {
        OnEvent(Surface(control), type, [handler](QEvent& event) {
            handler(event.type() == QEvent::MouseMove);
            return false;
        });
    }
}

void PreviewKeys(QWidget* window, QEvent::Type type, KeyHandler handler)
{
    new Filter(window, qApp, type, [window, handler = std::move(handler)](QObject* receiver, QEvent& event) {
        // An ignored key event is passed on to the parent widgets and would be seen here again for
        // each; comparing the receiver handles it once.
        return receiver == window->focusWidget() && handler(static_cast<QKeyEvent&>(event));
    });
}

void MoveOnWithEnter(QWidget* window)
{
    PreviewKeys(window, QEvent::KeyPress, [window](const QKeyEvent& key) {
        QWidget* control = window->focusWidget();
        if ((key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) ||
            qobject_cast<QPlainTextEdit*>(control) || qobject_cast<QMenuBar*>(control))
            return false;
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            button->click();
        } else {
            // The control gets a real Tab key, so its own handling of Tab applies. This event
            // passes the same filter, which lets it through because it is not Enter.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, "\t");
            QApplication::sendEvent(control, &tab);
        }
        // Swallowed, or Enter could also press the default button of a dialog.
        return true;
    });
}

} // namespace tarn
