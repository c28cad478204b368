// How the main window loads and closes.
#include "app/CommandBars.h"
#include "app/DataFileOffer.h"
#include "app/Pages.h"
#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "core/DatabaseLocation.h"
#include "core/ErrorLog.h"
#include "core/FileFault.h"
#include "core/Globals.h"
#include "core/Money.h"
#include "core/Protection.h"
#include "core/Settings.h"
#include "core/libVersion.h"
#include "maintenance/DatabaseFiles.h"
#include "platform/controls/Focus.h"
#include "platform/controls/Modal.h"
#include "platform/controls/Prompts.h"
#include "platform/db/ConnectionReuse.h"
#include "timing/TimerPage.h"
#include "ui/shared/Page.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace tarn {
namespace {

// In lines of text, so that the window grows with the font as far as the screen allows.
constexpr QSize kSizeInLines(64, 43);
constexpr QSize kRoomForFrame(16, 48);

bool LocateDatabase()
{
    if (UseDatabaseInDataDir())
        return true;
    Tell(Sign::Warning, "Cannot find specified datafile.  Using default location.");
    if (UseDefaultDatabase())
        return true;
    Tell(Sign::Critical, "Cannot find default database or backup.  Exiting application.");
    return false;
}

void ControlVersion(frmAbout* splash)
{
    const auto show = [splash](const QString& message) {
        if (splash)
            splash->ShowMessage(message);
    };
    show("Processing Version Control...");
    RunVersionControl({.ask = [](const QString& text) { return Ask(Sign::Warning, text); },
                       .refuse = [](const QString& text) { Tell(Sign::Critical, text); },
                       .warn = [](const QString& text) { Tell(Sign::Warning, text); },
                       .inform = [](const QString& text) { Tell(Sign::Information, text); }});
    show(frmAbout::kMotto);
}

enum class Opening { Opened, Failed, Again };

// A data file that cannot be used is the file's fault, not the program's: it is told plainly, with what can
// be done about it.
Opening OpenDataFile(frmAbout* splash, bool& found)
{
    try {
        // Ended before any offer, which may have to repair the file, and so must hold no connection to it.
        const ConnectionReuse reuse;
        WriteFirstRunDefaults();
        found = LocateDatabase();
        if (found) {
            RemoveStaleDrafts(QFileInfo(gDatabasePath).path());
            ControlVersion(splash);
        }
        if (found && !gUpgradeFailed)
            LoadProtection();
        return Opening::Opened;
    } catch (const Error& error) {
        const std::optional<FileFault> fault = FileFaultOf(error);
        if (!fault)
            throw;
        WriteToLog(error, "frmMain");
        return OfferAnotherWay(*fault) ? Opening::Again : Opening::Failed;
    }
}

} // namespace

bool frmMain::Form_Load(frmAbout* splash)
{
    const WaitCursor wait;
    SetLoadingTrue();

    Trap(FormName(), TellUnreadableOptions);
    bool found = true;
    Opening opening = Opening::Again;
    while (opening == Opening::Again) {
        opening = Opening::Failed;
        Trap(FormName(), [&] { opening = OpenDataFile(splash, found); });
    }
    const bool opened = opening == Opening::Opened;
    if (!found || gUpgradeFailed)
        return false;

    const ConnectionReuse reuse;

    Trap(FormName(), LoadSettings);
    ServeVatToStatements();
    if (opened) {
        Trap(FormName(), [this] {
            for (Page* page : mPages->InLoadingOrder())
                page->Load();
        });
    } else {
        // Nobody knows what is protected, so no page may be seen. Repair and Options can still be reached.
        mTabs->setEnabled(false);
        mCommands->DisableTabs();
        Enable(Command::Security, false);
    }
    ApplySettings();
    const QSize wanted = kSizeInLines * fontMetrics().height();
    setFixedSize(wanted.boundedTo(screen()->availableSize() - kRoomForFrame).expandedTo(minimumSizeHint()));
    return true;
}

void frmMain::Form_Activate()
{
    gMainHwnd = this;
    Trap(FormName(), [this] { mTabs->EnterCurrent(); });
    SetLoadingFalse();
}

void frmMain::ApplySettings()
{
    for (Page* page : mPages->InTabOrder())
        Trap(FormName(), [page] { page->ApplySettings(); });
}

void frmMain::mnuFileExit_Click()
{
    gExitRequested = true;
    close();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    const bool byUser = gExitRequested || !qGuiApp->isSavingSession();
    if (gMainHwnd == this && !(FinishEdits() && (!byUser || Handler(&frmMain::Form_QueryUnload)()))) {
        gExitRequested = false;
        event->ignore();
        return;
    }
    Form_Unload();
    emit Closed();
}

bool frmMain::FinishEdits()
{
    // An entry that is refused here does not hold the window open: the user has been told, and wants to go.
    if (CurrentPage().Data())
        CommitFocus(this);
    const auto silence = SilenceLostFocus();
    return std::ranges::all_of(mPages->InTabOrder(), [this](Page* page) {
        bool finished = true;
        Trap(FormName(), [&] { finished = page->FinishEdits(); });
        return finished;
    });
}

bool frmMain::Form_QueryUnload()
{
    if (!gTiming)
        return true;
    if (!Ask(Sign::Critical, "Timing is currently in progress.  Do you really want to quit?", Answer::No))
        return false;
    if (!gMultiInstance) {
        mPages->timer->SaveTimerState();
        Tell(Sign::Information,
             "You will have the option to continue timing of the current task when Tarnwick next starts.");
    }
    return true;
}

void frmMain::Form_Unload()
{
    if (gMainHwnd != this)
        return;
    for (Page* page : mPages->InTabOrder())
        Trap(FormName(), [page] { page->Unload(); });
    gMainHwnd = nullptr;
}

} // namespace tarn
