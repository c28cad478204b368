#include "ui/shared/Dialog.h"

#include "platform/controls/Modal.h"
#include "platform/controls/Prompts.h"
#include "ui/shared/Shell.h"

#include <QLayout>
#include <QScreen>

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

void CenterOverMain(QWidget& form)
{
    const QRect main = gMainHwnd ? gMainHwnd->Window()->frameGeometry() : form.screen()->availableGeometry();
    const QSize size = form.frameSize();
    form.move(main.left() + (main.width() - size.width()) / 2,
              main.top() + (main.height() - size.height()) / 2);
}

} // namespace tarn
