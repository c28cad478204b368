// The menu commands that work on the database file as a whole: their questions and their messages.
#pragma once

#include "core/ErrorLog.h"
#include "platform/controls/Prompts.h"

#include <QObject>

namespace tarn {

class Shell;

class MaintenanceCommands : public QObject {
    Q_OBJECT

public:
    // Lives as long as the shell's window.
    explicit MaintenanceCommands(Shell& shell);

    void mnuFileArchive_Click();
    void mnuFileRestore_Click();
    void mnuFileImport_Click();
    void mnuFileExport_Click();
    void mnuToolsBackup_Click();
    void mnuToolsRepair_Click();

signals:
    void TimesMoved();
    // There may be new alarms, tasks and times.
    void Imported();
    // The repair closes the main window, so it is left to the window's owner.
    void RepairConfirmed();

private:
    RowsLeftBehind MoveTimes(RowsLeftBehind (*move)(const QString&, QDate), QDate day);

    Shell& mShell;
    FileRequest dlgImport;
    FileRequest dlgBackup;
};

} // namespace tarn
