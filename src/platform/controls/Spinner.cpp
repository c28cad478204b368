/*
 * Turns mouse and keyboard into one signal and holds no value itself: a click on an arrow, its
 * auto-repeat and the up and down keys all end in Spin with 1 or -1, and the listener does the
 * counting. The arrows are children that cover all but a one-pixel margin, which paintEvent fills
 * while the spinner has the focus.
 */
#include "platform/controls/Spinner.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

namespace tarn {

Spinner::Spinner(const QString& description, QWidget* parent)
    : QWidget(parent), mUp(MakeArrow(Qt::UpArrow, 1)), mDown(MakeArrow(Qt::DownArrow, -1))
{
    setToolTip(description);
    setAccessibleName(description);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize Spinner::sizeHint() const
{
    // A temporary line edit supplies the height, so the square matches a text field in the current
    // style.
    const int height = QLineEdit().sizeHint().height();
    return {height, height};
}

void Spinner::paintEvent(QPaintEvent*)
{
    if (hasFocus())
        QPainter(this).fillRect(rect(), palette().highlight());
}

// The margin is where the focus shows.
void Spinner::resizeEvent(QResizeEvent*)
{
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    const int half = inner.height() / 2;
    // With a height of 21, inner is 19 high and half is 9: the upper arrow gets 9 rows and the
    // lower one the other 10, so an odd height leaves no gap.
    mUp->setGeometry(inner.adjusted(0, 0, 0, half - inner.height()));
    mDown->setGeometry(inner.adjusted(0, half, 0, 0));
}

void Spinner::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
        emit Spin(event->key() == Qt::Key_Up ? 1 : -1);
    else
        QWidget::keyPressEvent(event);
}

// A message box takes the mouse release, and a held arrow would go on repeating behind it.
void Spinner::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        mUp->setDown(false);
        mDown->setDown(false);
    }
    QWidget::changeEvent(event);
}

QToolButton* Spinner::MakeArrow(Qt::ArrowType direction, int step)
{
    auto* arrow = new QToolButton(this);
    arrow->setObjectName(step > 0 ? "up" : "down");
    arrow->setArrowType(direction);
    arrow->setAutoRepeat(true);
    // A click must not take the focus from the spinner, whose keyPressEvent and margin depend on
    // it.
    arrow->setFocusPolicy(Qt::NoFocus);
    connect(arrow, &QToolButton::clicked, this, [this, step] { emit Spin(step); });
    return arrow;
}

} // namespace tarn
