#include "maintenance/frmRepair.h"

#include "core/FileFault.h"
#include "core/Globals.h"
#include "maintenance/Repair.h"
#include "platform/controls/Modal.h"
#include "platform/controls/Prompts.h"
#include "platform/desktop/Clock.h"
#include "ui/shared/Widgets.h"

namespace tarn {

using namespace std::chrono_literals;

frmRepair::frmRepair()
    : Dialog("frmRepair", kAppTitle), lblMessage(Make<QLabel>("lblMessage", "Repairing Database..."))
{
    // Without a parent, since it outlives the main window.
    setParent(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);

    QFont large = font();
    large.setPointSizeF(large.pointSizeF() * 1.5);
    large.setItalic(true);
    lblMessage->setFont(large);
    QPalette blue = palette();
    const bool dark = blue.color(QPalette::Window).lightnessF() < 0.5F;
    blue.setColor(QPalette::WindowText, dark ? QColor(0x8a, 0xb4, 0xff) : QColor(0, 0, 0xc0));
    lblMessage->setPalette(blue);
    lblMessage->setAlignment(Qt::AlignCenter);
    lblMessage->setMinimumSize(lblMessage->fontMetrics().size(0, "MM Compacting Database... MM").width(),
                               lblMessage->fontMetrics().height() * 2);
    (new QVBoxLayout(this))->addWidget(lblMessage);
}

void frmRepair::Form_Activate(const std::function<void()>& unloadMain, const std::function<void()>& showMain)
{
    const WaitCursor wait;
    PaintOnceExposed(*this);
    try {
        unloadMain();
        SetPromptOwner(this); // or a message would come up beneath this window
        PaintNow();
        // On a thread of its own, so that the window paints whatever covers and uncovers it meanwhile.
        const QString databasePath = gDatabasePath;
        PaintWhile([&] {
            RepairDatabase(databasePath, [this] {
                QMetaObject::invokeMethod(this, [this] { Say("Compacting Database..."); });
            });
        });
        Say("Database repaired.");
        Pause(1s);
        Say("Reloading...");
    } catch (const Error& failure) {
        Told(failure);
    } catch (const std::exception& failure) {
        Tell(Sign::None, QString::fromUtf8(failure.what()));
        hide(); // or it would cover what the loading has to say about that file
    }
    showMain();
}

// A file that others hold or that may only be read is named with what to do. A file that cannot be used at
// all, the loading after it names again, with its offers.
void frmRepair::Told(const Error& failure)
{
    using enum FileFault::Kind;
    const std::optional<FileFault> fault = FileFaultOf(failure);
    if (fault && (fault->kind == Locked || fault->kind == ReadOnly))
        Tell(Sign::Warning, fault->Text());
    else
        Tell(Sign::None, failure.Description());
    hide(); // or it would cover what the loading has to say about that file
}

void frmRepair::Say(const QString& message)
{
    lblMessage->setText(message);
    PaintNow();
}

} // namespace tarn
