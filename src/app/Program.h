// The running program: its start sequence, and the life of its main window.
#pragma once

#include <QObject>
#include <QRect>
#include <QStringList>

#include <memory>
#include <optional>

namespace tarn {

class SingleInstance;
class frmAbout;
class frmMain;

class Program : public QObject {
    Q_OBJECT

public:
    Program();
    ~Program() override;

    // False when the program must end instead of running.
    bool Main(const QStringList& arguments);
    // Null while the main window is unloaded.
    frmMain* Window() const { return mWindow.get(); }

signals:
    void Ended();

private:
    bool ClaimInstance(const QString& commandLine);
    // A window loaded again takes the place of the one before it, else the desktop places it.
    bool LoadWindow(frmAbout* splash, std::optional<QRect> place = {});
    void Restart(const QString& dataFolder);
    void Repair();

    std::unique_ptr<SingleInstance> mInstance;
    std::unique_ptr<frmMain> mWindow;
};

} // namespace tarn
