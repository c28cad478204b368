/*
 * Assembles the main window and stands between its parts: the pages reach commands, tabs and
 * status bar through the Shell methods here, which mostly pass the call on. WatchFocus follows the
 * focus into the fields of the current page, and ReturnFocus gives it back to gActiveControl after
 * a button was pressed.
 */
#include "app/frmMain.h"

#include "admin/frmPassword.h"
#include "app/CommandBars.h"
#include "app/HelpViewer.h"
#include "app/Pages.h"
#include "app/StatusBar.h"
#include "app/Tray.h"
#include "app/frmAbout.h"
#include "core/Globals.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/Events.h"
#include "platform/controls/Focus.h"
#include "platform/controls/Prompts.h"
#include "ui/shared/EditCommands.h"
#include "ui/shared/Page.h"

#include <QLabel>
#include <QMenu>

namespace tarn {

// The members are built in the order the class declares them, and that order counts: mTabs takes
// both mPages and mCommands, and mTray takes its menu from mCommands.
frmMain::frmMain()
    : Form("frmMain"),
      mCommands(new CommandBars(*this)),
      mStatus(new StatusBar),
      mPages(std::make_unique<Pages>(*this)),
      mTabs(new TabControl(mPages->InTabOrder(), *mCommands)),
      mTray(new Tray(*this, mCommands->MenuPopup(Popup::Tray)))
{
    setObjectName("frmMain");
    setWindowTitle(kAppTitle);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setCentralWidget(mTabs);
    setStatusBar(mStatus);
    SetPromptOwner(this);

    ConnectOwnCommands();
    mPages->Connect();
    mCommands->FollowPage(Tab::Timer, {});
    if (gMultiInstance)
        mCommands->DisableTools();
    WatchFocus();
}

frmMain::~frmMain()
{
    // Form_Unload may have cleared this already; the test keeps the entry of another window
    // intact.
    if (gMainHwnd == this)
        gMainHwnd = nullptr;
    // The pages hold on to the shell, so they go first.
    const auto silence = SilenceLostFocus();
    // Hiding and deleting can both move the focus, hence the silence over them. Once deleted here,
    // the tabs are no longer the window's children, so the base class does not delete them again.
    hide();
    delete mTabs;
}

void frmMain::ConnectOwnCommands()
{
    mCommands->Handle(Command::Exit, [this] { mnuFileExit_Click(); });
    mCommands->Handle(Command::RunInTray, [this] { mnuToolsInTray_Click(); });
    mCommands->Handle(Command::LeaveTray, [this] { BringForward(); });
    mCommands->Handle(Command::Help, [this] { ShowHelp(*this); });
    mCommands->Handle(Command::About, [] { frmAbout().ShowModal(); });
    connect(mCommands, &CommandBars::ButtonPressed, this, &frmMain::ReturnFocus);
    connect(mTabs, &TabControl::Switching, this, [this] {
        mStatus->pnlRecordCount->clear();
        MousePrompt({});
    });
}

void frmMain::WatchFocus()
{
    MoveOnWithEnter(this);
    OnAnyGotFocus(this, [this](QWidget* control) {
        // A grid's cell editor has no name. It comes and goes, and the grid stays the active control.
        if (CurrentPage().isAncestorOf(control) && !control->objectName().isEmpty())
            SelectOnFocus(control);
    });
    // The release comes after the press has done its work, so the edit commands are judged by the
    // result of the key.
    PreviewKeys(this, QEvent::KeyRelease, [this](const QKeyEvent&) {
        if (EditTarget(focusWidget()))
            EnableEditItems();
        return false;
    });
}

void frmMain::ReturnFocus(Command pressed)
{
    // Exit is left out because the pages may already be unloaded when it returns. gActiveControl
    // may be null.
    if (pressed != Command::Exit && CurrentTab() != Tab::Alarms && gActiveControl)
        gActiveControl->setFocus();
}

void frmMain::mnuToolsInTray_Click()
{
    mTray->Enter();
}

void frmMain::BringForward()
{
    mTray->Leave();
}

Tab frmMain::CurrentTab() const
{
    return mTabs->Current();
}

Page& frmMain::CurrentPage()
{
    return mTabs->CurrentPage();
}

void frmMain::ShowTab(Tab tab)
{
    mTabs->Show(tab);
}

void frmMain::Enable(Command command, bool enabled)
{
    mCommands->Enable(command, enabled);
}

QAction& frmMain::ActionOf(Command command)
{
    return mCommands->ActionOf(command);
}

void frmMain::PressButton(Command command)
{
    // The command runs first, so the focus goes back to whatever is the active control afterwards.
    mCommands->Run(command);
    ReturnFocus(command);
}

void frmMain::EnableMoveControls(DataControl& data)
{
    // Positions count from 0. With 3 records, position 0 turns off First and Previous, and
    // position 2 turns off Next and Last. Position -1 with a count of 0 turns off all four, since
    // -1 equals 0 - 1.
    const int position = data.AbsolutePosition();
    for (const Command back : {Command::First, Command::Previous})
        Enable(back, position > 0);
    for (const Command forward : {Command::Next, Command::Last})
        Enable(forward, position != data.RecordCount() - 1);
}

void frmMain::ShowPopup(Popup popup)
{
    // Opened with the menu key, it belongs on the focused control, wherever the mouse may be.
    const QWidget* anchor = focusWidget() ? focusWidget() : this;
    // The pointer decides only while it is inside the window's frame; otherwise the menu opens at
    // the centre of the anchor.
    const bool mouseInside = frameGeometry().contains(QCursor::pos());
    mCommands->MenuPopup(popup).popup(mouseInside ? QCursor::pos()
                                                  : anchor->mapToGlobal(anchor->rect().center()));
}

void frmMain::MousePrompt(const QString& prompt)
{
    mStatus->pnlPrompt->setText(prompt);
}

void frmMain::ShowAlarmState(bool on)
{
    mStatus->pnlAlarmState->setText(on ? "Alarm On" : "Alarm Off");
}

void frmMain::ShowRecordPosition(DataControl& data)
{
    // Shown counting from 1: position 0 in 12 records reads "Record: 1 of 12". Without a row the
    // panel is emptied, but the move commands are still brought up to date.
    mStatus->pnlRecordCount->setText(
        data.HasRow() ? QString("Record: %1 of %2").arg(data.AbsolutePosition() + 1).arg(data.RecordCount())
                      : QString());
    EnableMoveControls(data);
}

void frmMain::ShowProgress(int percent)
{
    mStatus->ShowProgress(percent);
}

void frmMain::HideProgress()
{
    mStatus->HideProgress();
}

bool frmMain::PromptForPassword()
{
    return frmPassword::Prompt();
}

} // namespace tarn
