#include "maintenance/MaintenanceCommands.h"

#include "core/ErrorLog.h"
#include "core/Globals.h"
#include "maintenance/Archive.h"
#include "maintenance/CopyDatabase.h"
#include "maintenance/DatabaseFiles.h"
#include "maintenance/Import.h"
#include "maintenance/WithProgress.h"
#include "maintenance/frmExport.h"
#include "platform/desktop/Region.h"

#include <QDir>

namespace tarn {
namespace {

using namespace std::chrono_literals;

const QString kFilter = "Tarnwick database (tarn.trd)";

std::optional<QDate> AskForDate(const QString& prompt, const QString& title)
{
    const QString answer = InputBox(prompt, title);
    if (answer.isEmpty())
        return {};
    if (const std::optional<DateTime> date = ParseDateTime(answer))
        return date->Date();
    Tell(Sign::Critical, "Invalid entry.");
    return {};
}

// The dialog offers the chosen file again the next time.
QString ChooseAndRemember(FileRequest& dialog)
{
    QString path = ChooseFile(dialog);
    if (!path.isEmpty())
        dialog.start = path;
    return path;
}

} // namespace

MaintenanceCommands::MaintenanceCommands(Shell& shell)
    : QObject(shell.Window()),
      mShell(shell),
      dlgImport{"Import from...", kFilter, QDir::homePath()},
      dlgBackup{"Backup to...", kFilter, QDir::home().filePath(kDatabaseName), false}
{
}

void MaintenanceCommands::mnuFileArchive_Click()
{
    const std::optional<QDate> day =
        AskForDate("Enter date through which to Archive records.", "Archive Date");
    if (day && *day >= Today())
        Tell(Sign::Warning, "Archive date must be earlier than the present date.");
    else if (day)
        MoveTimes(ArchiveTimes, *day, "Archive completed successfully.");
}

void MaintenanceCommands::mnuFileRestore_Click()
{
    const std::optional<QDate> day =
        AskForDate("Enter date from which to restore archived records.", "Restore Date");
    if (day && *day > Today())
        Tell(Sign::Warning, "Restore date cannot be later than the present date.");
    else if (day)
        MoveTimes(RestoreTimes, *day, "Restoration completed successfully.");
}

void MaintenanceCommands::MoveTimes(void (*move)(const QString&, QDate), QDate day, const QString& success)
{
    const WaitCursor wait;
    move(gDatabasePath, day);
    emit TimesMoved();
    Tell(Sign::Information, success);
}

void MaintenanceCommands::mnuFileImport_Click()
{
    const QString source = ChooseAndRemember(dlgImport);
    if (source.isEmpty())
        return;
    if (IsSameFile(source, gDatabasePath)) {
        Tell(Sign::Critical, "You cannot import from the application data source.");
        return;
    }
    QString leftBehind;
    WithProgress(mShell, 500ms, [&](const Progress& progress) {
        leftBehind = ImportDatabase(gDatabasePath, source, progress);
    });
    emit Imported();
    if (leftBehind.isEmpty()) {
        Tell(Sign::Information, "Import completed successfully.");
        return;
    }
    const bool logged =
        WriteToLog(Error::TypeMismatch,
                   "These rows hold a value that their field cannot hold, belong to such a task, or "
                   "lack their employee, client, project or task, and were not imported: " +
                       leftBehind,
                   "frmMain");
    // Where the log cannot be written, the message itself names them.
    Tell(Sign::Information, "Import completed successfully.\r\rSome rows hold a value that their field "
                            "cannot hold, or lack their employee, client, project or task, and were left "
                            "behind in the other file. " +
                                (logged ? QString("The log names them.") : "They are: " + leftBehind + "."));
}

void MaintenanceCommands::mnuFileExport_Click()
{
    frmExport(mShell).ShowModal();
}

void MaintenanceCommands::mnuToolsBackup_Click()
{
    const QString target = ChooseAndRemember(dlgBackup);
    if (!target.isEmpty() && MayCopyTo(target, "You cannot backup to the source location.") &&
        CopyDatabase(mShell, target))
        Tell(Sign::Information, "Backup completed successfully.");
}

void MaintenanceCommands::mnuToolsRepair_Click()
{
    if (Ask(Sign::Question, "This action requires that no other users are currently in the database.\r"
                            "Do you wish to continue?"))
        emit RepairConfirmed();
}

} // namespace tarn
