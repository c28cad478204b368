/*
 * Carries the program from its start to its end: Main claims the instance, shows the splash, loads
 * the main window and takes up a kept timing or the employee option. Repair and Restart both
 * finish the edits and save the timer state before they destroy the window. Repair then loads a
 * new window in this process, while Restart starts another process and emits Ended. mWindow is
 * null in between, so code that can run then has to test for a window first.
 */
#include "app/Program.h"

#include "app/Pages.h"
#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "core/libTarnwick.h"
#include "maintenance/frmRepair.h"
#include "platform/controls/Icons.h"
#include "platform/controls/KeyedList.h"
#include "platform/controls/Modal.h"
#include "platform/controls/OneLine.h"
#include "platform/controls/Prompts.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/SingleInstance.h"
#include "timing/TimerPage.h"
#include "ui/shared/ErrorReport.h"

#include <QApplication>
#include <QDir>

#include <utility>

namespace tarn {
namespace {

void WarnOfNetworkPath()
{
    if (IsNetworkPath(gAppPath))
        Tell(Sign::Warning, "Tarnwick 2000 was designed for a local installation.\r"
                            "As this instance of Tarnwick 2000 is running from a network path, all reporting "
                            "functionality will be disabled.");
}

// Takes up the kept timing: unasked when it was running a moment ago, in the window before this one.
void ResumeTiming(frmMain& window)
{
    // gTiming is cleared here and set again only from the result of the restore, so the early
    // return below leaves it false.
    const bool wasRunning = std::exchange(gTiming, false);
    // Without the database there is nothing to choose from, and the timing keeps until it can be opened.
    if (!window.Tabs().isEnabled())
        return;
    const bool wanted = wasRunning || Ask(Sign::Question, "Timing was in progress when Tarnwick last ended.  "
                                                          "Do you wish to continue the timing of the task?");
    bool resumed = false;
    // An error caught by Trap leaves resumed false, and the kept timing is then marked as stopped.
    if (wanted)
        Trap(kLibrarySource, [&] { resumed = window.AllPages().timer->RestoreTimerState(); });
    gTiming = resumed;
    if (!gTiming)
        timer_state::MarkStopped();
    else if (gInTray && !wasRunning)
        window.mnuToolsInTray_Click();
}

// "/E12" chooses the employee 12.
void ApplyEmployeeOption(const QString& commandLine, KeyedList& employees)
{
    const qsizetype option = commandLine.indexOf("/E", 0, Qt::CaseInsensitive);
    if (option < 0)
        return;
    const QString id = commandLine.sliced(option + 2).section(u' ', 0, 0);
    // The number must survive the round trip: "/E12 Multi" gives "12", which is accepted, while
    // "012" comes back as "12" and "x" as "0", so both are ignored.
    if (id == QString::number(id.toLongLong()))
        employees.SelectKey(id.toLongLong());
}

} // namespace

Program::Program()
{
    QApplication::setApplicationName(kAppTitle);
    QApplication::setDesktopFileName("tarnwick");
    QApplication::setWindowIcon(Icon("tarnwick"));
    // The program lives on while it is in the tray, and while repair has closed the main window.
    QApplication::setQuitOnLastWindowClosed(false);
    gErrorNotifier = ReportError;
    KeepBoxesOnOneLine();
}

Program::~Program() = default;

bool Program::Main(const QStringList& arguments)
{
    gAppPath = QDir::currentPath();
    // currentPath ends in a slash just for a root directory, where a second one would be wrong.
    if (!gAppPath.endsWith(u'/'))
        gAppPath += u'/';

    // Stays false after an early return and after an error caught by Trap, so both count as a
    // failed start and give up the instance.
    bool running = false;
    Trap(kLibrarySource, [&] {
        const QString commandLine = arguments.join(u' ');
        if (!ClaimInstance(commandLine))
            return;

        auto splash = std::make_unique<frmAbout>();
        splash->show();
        PaintNow();
        LoadIntlSettings();
        if (!LoadWindow(splash.get()))
            return;

        if (!gMultiInstance) {
            if (timer_state::WasTiming())
                ResumeTiming(*mWindow);
            else
                ApplyEmployeeOption(commandLine, mWindow->AllPages().timer->Employees());
            WarnOfNetworkPath();
        }
        running = true;
    });
    if (!running)
        mInstance.reset();
    return running;
}

bool Program::ClaimInstance(const QString& commandLine)
{
    mInstance = std::make_unique<SingleInstance>("tarnwick");
    connect(mInstance.get(), &SingleInstance::Summoned, this, [this] {
        // A summons can come while a repair has the window closed.
        if (gMainHwnd)
            mWindow->BringForward();
    });
    if (!mInstance->AnotherIsRunning())
        return true;

    gMultiInstance = commandLine.contains("Multi", Qt::CaseInsensitive);
    if (!gMultiInstance) {
        Tell(Sign::Warning, "Tarnwick is already running.");
        mInstance->SummonOther();
    }
    return gMultiInstance;
}

bool Program::LoadWindow(frmAbout* splash, std::optional<QRect> place)
{
    // An old window would be deleted only after the new one was built, so mWindow has to be empty
    // before this call, as Repair sees to with its reset.
    mWindow = std::make_unique<frmMain>();
    const bool loaded = mWindow->Form_Load(splash);
    if (splash)
        splash->hide();
    if (!loaded) {
        mWindow.reset();
        return false;
    }
    connect(mWindow.get(), &frmMain::Closed, this, &Program::Ended);
    // Queued like the repair below, because Restart too destroys the window whose handler emitted
    // the signal.
    connect(
        mWindow.get(), &frmMain::RestartRequested, this,
        [this](const QString& folder) { Trap("frmOptions", [&] { Restart(folder); }); },
        Qt::QueuedConnection);
    // Queued, because the repair destroys the window whose handler asks for it.
    connect(
        mWindow.get(), &frmMain::RepairRequested, this, [this] { Trap("frmRepair", [this] { Repair(); }); },
        Qt::QueuedConnection);
    // Given before the window is shown, and without its frame, which the desktop adds around it as before.
    if (place)
        mWindow->setGeometry(*place);
    mWindow->show();
    mWindow->Form_Activate();
    PaintNow();
    return true;
}

void Program::Repair()
{
    // Refused edits call the repair off before anything has been closed.
    if (!gMainHwnd || !mWindow->FinishEdits())
        return;
    const QRect place = mWindow->geometry();
    const auto unloadMain = [this] {
        // The timer page is reached through the window, so its state is saved before the window
        // goes.
        mWindow->AllPages().timer->SaveTimerState();
        mWindow->Form_Unload();
        mWindow.reset();
    };
    const auto showMain = [&] {
        // If unloadMain has not run, the old window is still there and is kept.
        if (mWindow)
            return;
        if (!LoadWindow(nullptr, place))
            emit Ended();
    };

    frmRepair window;
    window.show();
    // showMain refers to the local place, so it must not be kept beyond this call.
    window.Form_Activate(unloadMain, showMain);
    window.hide();
    if (mWindow && (gTiming || timer_state::WasTiming()))
        ResumeTiming(*mWindow);
}

void Program::Restart(const QString& dataFolder)
{
    if (!mWindow->FinishEdits()) {
        Tell(Sign::Warning, "The data location has not been changed.");
        return;
    }
    mWindow->AllPages().timer->SaveTimerState();
    SetDataDir(dataFolder);
    mWindow->Form_Unload();
    mWindow.reset();
    Tell(Sign::Information,
         "The data location has been changed.\r\rTarnwick will now restart for the changes to take effect.");

    // Or else the new process would find this one running.
    mInstance.reset();
    if (!TheDesktop().StartAgain(gAppPath))
        Tell(Sign::Critical, "Tarnwick could not be restarted.  Please start it again yourself.");
    // Sent even when the new process did not start, since this one has no window left.
    emit Ended();
}

} // namespace tarn
