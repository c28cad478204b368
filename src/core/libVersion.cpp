/*
 * Decides whether the database file is used as it is, given current money queries or upgraded.
 * RunVersionControl opens the file, has RequireOwnDatabase reject a foreign one, and reads the
 * level from tblVersion. A file above the last old level returns early; any other must pass
 * MayUpgrade before Upgrade runs. The outcome reaches the caller through gUpgradeFailed and the
 * user through the callbacks.
 */
#include "core/libVersion.h"

#include "core/ErrorLog.h"
#include "core/Globals.h"
#include "core/libTarnwick.h"
#include "core/schema/Schema.h"
#include "core/upgrade/Levels.h"
#include "platform/db/Structure.h"

namespace tarn {
namespace {

// A file at exactly 2.87 is still upgraded, as the test is for a greater level.
constexpr double kLastOldLevel = 2.87;

const QString kWarning = "WARNING:\rVersion Control is about to modify the structure of the database.\r"
                         "If the application is open by any other users, fatal errors may result.\r"
                         "Do you wish to continue?";
const QString kStop = "The application will be terminated.\r"
                      "Insure that no other users are running the application, and restart this version.";
const QString kNote =
    "\r\rOnce this process is complete, insure that all other workstations are upgraded to this "
    "version prior to their connection to the altered data architecture.";

bool MayUpgrade(const UpgradeDialogue& user, const QString& version)
{
    const bool agreed = user.ask(kWarning);
    // Counted after the answer, so users who leave while the question is open do not block the
    // upgrade; this process counts as one.
    const bool alone = GetUserCount() <= 1;
    if (agreed && !alone)
        user.refuse("Additional users are currently accessing the database.");
    if (!agreed || !alone) {
        user.warn(kStop + kNote);
        return false;
    }
    if (version == kFirstVersion && !user.ask(kWarning)) {
        user.warn(kStop);
        return false;
    }
    return true;
}

} // namespace

void RequireOwnDatabase(const Database& database)
{
    if (!Structure(database).TableNames().contains("tblVersion", Qt::CaseInsensitive))
        throw Error(Error::NoSuchTable,
                    QString("The file '%1' is not a Tarnwick database.").arg(database.Path()),
                    database.Path());
}

void RunVersionControl(const UpgradeDialogue& user)
{
    Database database = OpenDatabase();
    // Comes before the query, which would otherwise fail on a missing tblVersion with a less
    // telling error.
    RequireOwnDatabase(database);
    const Recordset row =
        database.OpenRecordset("SELECT Version, Val(Mid$(Version, 9)) AS VersionLevel FROM tblVersion");
    // Without its version no step can be known to fit the file; so it is told as a file that cannot be used.
    if (row.Eof())
        throw Error(Error::NoSuchTable,
                    QString("The file '%1' does not say which version of Tarnwick it was made for: its table "
                            "tblVersion is empty.")
                        .arg(database.Path()),
                    database.Path());
    if (row["VersionLevel"].ToDouble() > kLastOldLevel) {
        // A file of a later version is left to the program that made it.
        if (row["Version"].ToText() == kSchemaVersion)
            UseCurrentMoneyQueries(database);
        return;
    }

    bool completed = false;
    // The || stops at a refusal, so Upgrade runs only once MayUpgrade has agreed. An Upgrade that
    // returns false without an error does not set gUpgradeFailed; it only goes without the closing
    // message.
    gUpgradeFailed = !MayUpgrade(user, row["Version"].ToText()) ||
                     !Trap("frmMain", [&] { completed = Upgrade(database); });
    if (completed)
        user.inform("Version upgrade completed.");
}

} // namespace tarn
