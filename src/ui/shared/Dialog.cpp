#include "ui/shared/Dialog.h"

#include "platform/controls/Modal.h"
#include "platform/controls/Prompts.h"
#include "ui/shared/Shell.h"

#include <QLayout>
#include <QScreen>

#include <algorithm>

namespace tarn {

Dialog::Dialog(const QString& name, const QString& caption) : QDialog(PromptParent()), Form(name)
{
    setObjectName(name);
    setWindowTitle(caption);
}

bool Dialog::ShowModal()
{
    return tarn::ShowModal(*this) == Accepted;
}

void Dialog::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        ensurePolished();
        const int width = std::max(sizeHint().width(), mLeastWidth);
        setFixedSize(width, std::max(sizeHint().height(), heightForWidth(width)));
        Place();
    }
    QDialog::setVisible(visible);
}

void Dialog::SetWidthInCharacters(int characters)
{
    mLeastWidth = fontMetrics().averageCharWidth() * characters;
}

void Dialog::Place()
{
    CenterOverMain(*this);
}

// The window's frame: its own once the desktop has drawn it, before that the main window's.
QMargins FrameOf(const QWidget& form)
{
    const QWidget* framed = form.isVisible() || !gMainHwnd ? &form : gMainHwnd->Window();
    const QRect outer = framed->frameGeometry();
    const QRect inner = framed->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

void CenterOverMain(QWidget& form)
{
    const QWidget* main = gMainHwnd ? gMainHwnd->Window() : nullptr;
    QScreen* screen = main ? main->screen() : form.screen();
    const QRect room = screen->availableGeometry();
    const QRect over = main ? main->frameGeometry() : room;

    // Every window fits the screen that it opens on, frame and all.
    const QMargins frame = FrameOf(form);
    const QSize most = room.marginsRemoved(frame).size();
    if (form.width() > most.width() || form.height() > most.height()) {
        const QSize fitting = form.size().boundedTo(most);
        if (form.minimumSize() == form.maximumSize())
            form.setFixedSize(fitting);
        else
            form.resize(fitting);
    }
    const QSize size = form.size().grownBy(frame);
    const int left = over.left() + (over.width() - size.width()) / 2;
    const int top = over.top() + (over.height() - size.height()) / 2;
    // A window that cannot be made small enough keeps at least its top left corner on the screen.
    form.move(std::max(room.left(), std::min(left, room.right() + 1 - size.width())),
              std::max(room.top(), std::min(top, room.bottom() + 1 - size.height())));
}

} // namespace tarn
