/*
 * Enter swaps the window for a tray icon, and Leave, also reached by a double-click on the icon,
 * brings it back.
 */
#include "app/Tray.h"

#include "core/Globals.h"
#include "platform/desktop/Clock.h"
#include "ui/shared/Widgets.h"

#include <QSystemTrayIcon>

namespace tarn {

using namespace std::chrono_literals;

Tray::Tray(QWidget& window, QMenu& menu) : QObject(&window), mWindow(window), mMenu(menu) {}

void Tray::Enter()
{
    Pause(250ms);
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        mWindow.showMinimized();
        return;
    }
    // Made once, with this object as parent, then only shown and hidden.
    if (!tnSysTray) {
        tnSysTray = Make<QSystemTrayIcon>("tnSysTray", mWindow.windowIcon(), this);
        tnSysTray->setToolTip(kAppTitle);
        tnSysTray->setContextMenu(&mMenu);
        connect(tnSysTray, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) {
                    if (reason == QSystemTrayIcon::DoubleClick)
                        Leave();
                });
    }
    tnSysTray->show();
    mWindow.hide();
}

void Tray::Leave()
{
    // Null if the window was only ever minimised; showNormal undoes that too.
    if (tnSysTray)
        tnSysTray->hide();
    mWindow.showNormal();
    mWindow.raise();
    mWindow.activateWindow();
}

} // namespace tarn
