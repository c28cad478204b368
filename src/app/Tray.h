// Hides a window behind a tray icon. On a desktop without a tray it is minimised, and so stays within reach.
#pragma once

#include <QObject>

class QMenu;
class QSystemTrayIcon;

namespace tarn {

class Tray : public QObject {
    Q_OBJECT

public:
    Tray(QWidget& window, QMenu& menu);

    void Enter();
    void Leave();

private:
    QWidget& mWindow;
    QMenu& mMenu;
    QSystemTrayIcon* tnSysTray = nullptr; // made at first use
};

} // namespace tarn
