// The main window: the frame around the pages, and their loading and closing.
#pragma once

#include "platform/db/Value.h"
#include "ui/shared/Form.h"
#include "ui/shared/Shell.h"

#include <QMainWindow>

#include <memory>

namespace tarn {

class CommandBars;
class Pages;
class StatusBar;
class TabControl;
class Tray;
class frmAbout;

class frmMain : public QMainWindow, public Shell, public Form {
    Q_OBJECT

public:
    frmMain();
    ~frmMain() override;

    // Finds the database and binds the pages. False when the start must end. The splash may be null.
    bool Form_Load(frmAbout* splash);
    // Once, after the window was first shown.
    void Form_Activate();
    // Lets every page store or drop its pending edits. False when one could not store them.
    bool FinishEdits();
    void Form_Unload();
    // Brings the pages in line with the options.
    void ApplySettings();

    CommandBars& Commands() { return *mCommands; }
    StatusBar& Status() { return *mStatus; }
    TabControl& Tabs() { return *mTabs; }
    Pages& AllPages() { return *mPages; }

    // The window's public face. The pages do the work.
    void CalcuateManualHours();
    void CalculateTimedHours(DateTime end);
    void CheckDate(QWidget* control);
    void ClearAlarmTab();
    static QString DaySuffix(int day);
    void EnableInvoices();
    void EnableTimerButtons();
    void FillTimerLists();
    qint64 GetNewInvoiceItemNumber();
    std::optional<Currency> GetInvoiceItemsTotal();
    static Currency GetPreviousProjectHours(qint64 clientID, qint64 projectID);
    QString GetSelectedHours();
    QString GetTotalHours();
    void InvoiceSelectedTasks();
    bool SaveTimes(DateTime start, DateTime end);
    using Shell::SetLoadingFalse;
    using Shell::SetLoadingTrue;
    void ShowMainMasks();
    void ToggleAlarm();

    void mnuToolsInTray_Click();
    void BringForward();

    QWidget* Window() override { return this; }
    Tab CurrentTab() const override;
    Page& CurrentPage() override;
    void ShowTab(Tab tab) override;
    void Enable(Command command, bool enabled) override;
    QAction& ActionOf(Command command) override;
    void PressButton(Command command) override;
    void EnableMoveControls(DataControl& data) override;
    void ShowPopup(Popup popup) override;
    void MousePrompt(const QString& prompt) override;
    void ShowAlarmState(bool on) override;
    void ShowRecordPosition(DataControl& data) override;
    void ShowProgress(int percent) override;
    void HideProgress() override;
    bool PromptForPassword() override;

signals:
    // The user or the desktop has closed the window, and it has unloaded.
    void Closed();
    void RestartRequested(const QString& dataFolder);
    void RepairRequested();

private:
    void closeEvent(QCloseEvent* event) override;

    void ConnectOwnCommands();
    void WatchFocus();
    void ReturnFocus(Command pressed);
    void mnuFileExit_Click();
    bool Form_QueryUnload();

    CommandBars* mCommands;
    StatusBar* mStatus;
    std::unique_ptr<Pages> mPages;
    TabControl* mTabs;
    Tray* mTray;
};

} // namespace tarn
