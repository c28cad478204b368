#include "app/DataFileOffer.h"

#include "core/DatabaseLocation.h"
#include "core/ErrorLog.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "maintenance/DatabaseFiles.h"
#include "maintenance/Repair.h"
#include "platform/controls/Prompts.h"
#include "platform/db/DataFile.h"

#include <QFileInfo>

namespace tarn {
namespace {

bool Repaired(const FileFault& fault)
{
    if (!Ask(Sign::Warning, fault.reason + "\r\rDo you wish to repair it now?"))
        return false;
    try {
        RepairDatabase(gDatabasePath);
        return true;
    } catch (const Error& error) {
        WriteToLog(error, "frmRepair");
        // As the repair of the Tools menu tells it; the file it names may be the repair's own work file.
        Tell(
            Sign::Warning,
            QString("The data file '%1' could not be repaired.\r%2").arg(gDatabasePath, error.Description()));
        return false;
    }
}

// A file that is there is opened as the data file; in a folder without one, a blank one is made.
bool UseChosen(const QString& path)
{
    if (!path.endsWith(u'/' + kDatabaseName)) {
        Tell(Sign::Warning, "A data file is named " + kDatabaseName + ".");
        return false;
    }
    if (IsSameFile(path, gDatabasePath)) {
        Tell(Sign::Warning, "That is the data file that cannot be used.");
        return false;
    }
    if (const std::optional<Error> problem = NoDataFileAt(path)) {
        if (problem->Number() != Error::DatabaseNotFound) {
            Tell(Sign::Warning, problem->Description());
            return false;
        }
        try {
            if (!MakeBlankDatabase(path)) {
                Tell(Sign::Warning, "Cannot find the blank database " + kTemplateName + ".");
                return false;
            }
        } catch (const Error& error) {
            Tell(Sign::Warning, error.Description());
            return false;
        }
    }
    SetDataDir(QFileInfo(path).absolutePath());
    return true;
}

bool ChoseAnother(const FileFault& fault)
{
    const QString question = fault.reason +
                             "\r\rTarnwick has not changed it.  Do you wish to choose another data file, or "
                             "a folder for a blank one?";
    while (Ask(Sign::Warning, question)) {
        const QString path = ChooseFile({.title = "Data Location",
                                         .filter = "Tarnwick database (" + kDatabaseName + ")",
                                         .start = QFileInfo(gDatabasePath).path(),
                                         .mustExist = false});
        if (path.isEmpty())
            return false;
        if (UseChosen(path))
            return true;
    }
    return false;
}

} // namespace

bool OfferAnotherWay(const FileFault& fault)
{
    if (fault.kind == FileFault::Kind::Locked)
        return Ask(Sign::Warning,
                   fault.reason + "\r\rWait a moment for it to finish.  Do you wish to try again?");
    // A second instance offers none of the Tools: the data location and the repair belong to the first.
    if (gMultiInstance) {
        Tell(Sign::Warning, fault.Text());
        return false;
    }
    return (fault.kind == FileFault::Kind::Damaged && Repaired(fault)) || ChoseAnother(fault);
}

} // namespace tarn
