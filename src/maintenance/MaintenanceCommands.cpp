/*
 * Each command here asks its question or opens its dialog, turns down what it cannot use, and only
 * then works on the database or hands the work on. Archive, restore and import get back the rows
 * that stayed behind, send a signal so that others can read the data anew, and report through
 * TellOutcome. Backup copies the file and reports only success, export leaves everything to its
 * dialog, and repair merely emits the user's consent. The two file dialogs are members, so the
 * folder chosen in one command is still there the next time.
 */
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

// How a command that copies rows tells what it did, and what stayed behind.
struct Outcome {
    // Stands alone when nothing stayed behind, and otherwise opens the message.
    QString success;
    QString logged; // followed by the rows
    QString told;
};

const Outcome kImported{"Import completed successfully.",
                        "These rows hold a value that their field cannot hold, belong to such a task, or "
                        "lack their employee, client, project or task, and were not imported",
                        "Some rows hold a value that their field cannot hold, or lack their employee, "
                        "client, project or task, and were left behind in the other file."};
const Outcome kArchived{"Archive completed successfully.",
                        "These times hold a value that the archive cannot hold, or a number that an archived "
                        "time has, and were not archived",
                        "Some times hold a value that the archive cannot hold, or a number that an archived "
                        "time has, and are still among the recorded times."};
const Outcome kRestored{"Restoration completed successfully.",
                        "These archived times hold a value that their field cannot hold, or a number that a "
                        "recorded time has, or belong to an employee, project or task that is gone, and were "
                        "not restored",
                        "Some archived times hold a value that their field cannot hold, or a number that a "
                        "recorded time has, or belong to an employee, project or task that is gone, and are "
                        "still in the archive."};

// Rows that stayed behind are bad data, no fault of the program: the log names every one, and the message
// says where to look, or names them itself where the log cannot be written.
void TellOutcome(const Outcome& outcome, const RowsLeftBehind& left)
{
    // An empty list needs neither a log entry nor the second paragraph.
    if (left.IsEmpty()) {
        Tell(Sign::Information, outcome.success);
        return;
    }
    // The log is written before the message is built, because the result decides how the message
    // ends: with a pointer to the log, or with the rows themselves.
    const bool logged = WriteToLog(Error::TypeMismatch, outcome.logged + ": " + left.Named(true), "frmMain");
    Tell(Sign::Information,
         outcome.success + "\r\r" + outcome.told + u' ' +
             (logged ? QString("The log names them.") : "They are: " + left.Named() + "."));
}

// An empty answer gives no date without a word, an unreadable one gives none after a message.
// Callers therefore need not explain a missing date. A time of day in the answer is dropped.
std::optional<QDate> AskForDate(const QString& prompt, const QString& title)
{
    const QString answer = InputBox(prompt, title);
    if (answer.isEmpty())
        return {};
    if (const std::optional<DateTime> date = ParseDateAnswer(answer))
        return date->Date();
    Tell(Sign::Critical, "Invalid entry.");
    return {};
}

// The dialog offers the chosen file again the next time.
QString ChooseAndRemember(FileRequest& dialog)
{
    // An empty path leaves the dialog's start as it was, so a dismissed dialog does not lose the
    // earlier choice.
    QString path = ChooseFile(dialog);
    if (!path.isEmpty())
        dialog.start = path;
    return path;
}

} // namespace

// Import starts in the home folder, while backup already proposes a file there under the
// database's own name.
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
    // Today is refused as well: on 10 May the latest day accepted is 9 May. Without a day neither
    // branch runs, since AskForDate has dealt with that.
    if (day && *day >= Today())
        Tell(Sign::Warning, "Archive date must be earlier than the present date.");
    else if (day)
        TellOutcome(kArchived, MoveTimes(ArchiveTimes, *day));
}

void MaintenanceCommands::mnuFileRestore_Click()
{
    const std::optional<QDate> day =
        AskForDate("Enter date from which to restore archived records.", "Restore Date");
    // Today is allowed here, unlike in archiving: on 10 May, 10 May passes and 11 May is refused.
    if (day && *day > Today())
        Tell(Sign::Warning, "Restore date cannot be later than the present date.");
    else if (day)
        TellOutcome(kRestored, MoveTimes(RestoreTimes, *day));
}

// Both directions differ only in the function passed in. The hourglass ends with this method,
// before the caller shows its message. If the move throws, TimesMoved is not emitted.
RowsLeftBehind MaintenanceCommands::MoveTimes(RowsLeftBehind (*move)(const QString&, QDate), QDate day)
{
    const WaitCursor wait;
    RowsLeftBehind left = move(gDatabasePath, day);
    emit TimesMoved();
    return left;
}

void MaintenanceCommands::mnuFileImport_Click()
{
    const QString source = ChooseAndRemember(dlgImport);
    if (source.isEmpty())
        return;
    // Source and target must be two files, since the import also writes new task numbers into its
    // source.
    if (IsSameFile(source, gDatabasePath)) {
        Tell(Sign::Critical, "You cannot import from the application data source.");
        return;
    }
    // Filled from inside the work, which itself returns nothing. Capturing by reference holds
    // because WithProgress runs the work before it returns.
    RowsLeftBehind leftBehind;
    WithProgress(mShell, 500ms, [&](const Progress& progress) {
        leftBehind = ImportDatabase(gDatabasePath, source, progress);
    });
    // Sent before the message, so that the listeners are told without waiting for the user to
    // close it. An import that throws reaches neither.
    emit Imported();
    TellOutcome(kImported, leftBehind);
}

void MaintenanceCommands::mnuFileExport_Click()
{
    frmExport(mShell).ShowModal();
}

void MaintenanceCommands::mnuToolsBackup_Click()
{
    const QString target = ChooseAndRemember(dlgBackup);
    // The tests run from left to right: no choice ends the command, then the target is checked,
    // and only a permitted target is written to. The success message needs all three.
    if (!target.isEmpty() && MayCopyTo(target, "You cannot backup to the source location.") &&
        CopyDatabase(mShell, target))
        Tell(Sign::Information, "Backup completed successfully.");
}

void MaintenanceCommands::mnuToolsRepair_Click()
{
    // Without consent nothing is emitted and the main window stays open.
    if (Ask(Sign::Question, "This action requires that no other users are currently in the database.\r"
                            "Do you wish to continue?"))
        emit RepairConfirmed();
}

} // namespace tarn
