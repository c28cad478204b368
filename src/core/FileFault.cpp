/*
 * Turns an error into a message about the file it names, or into nothing when the file is not at
 * fault. FileFaultOf is the way in: KindOf sorts the error number into a kind, IsDataFile tells
 * whether the file is the one at gDatabasePath, and ReasonOf and RemedyOf word the two halves of
 * the message from these. The helpers keep no state, but the remedy depends on gDatabasePath as it
 * stands at the time of the call.
 */
#include "core/FileFault.h"

#include "core/Globals.h"

#include <QFileInfo>

namespace tarn {
namespace {

using Kind = FileFault::Kind;

// Nothing means that the error is no fault of a file, and FileFaultOf then returns nothing too.
// FileInUse shares the kind Locked, so a caller that needs to tell the two apart must look at the
// error number.
std::optional<Kind> KindOf(const Error& error)
{
    switch (error.Number()) {
    case Error::Locked:
    case Error::FileInUse:
        return Kind::Locked;
    case Error::ReadOnly:
        return Kind::ReadOnly;
    case Error::PermissionDenied:
        return Kind::Unreachable;
    case Error::Damaged:
        return Kind::Damaged;
    case Error::NotADatabase:
    case Error::NoSuchTable:
        return Kind::NotOurs;
    default:
        return {};
    }
}

bool IsDataFile(const QString& path)
{
    const QFileInfo file(path);
    const QFileInfo data(gDatabasePath);
    // The second comparison finds the same file under another path, such as through a link. A
    // missing file has an empty canonical path, so without the test of exists() two different
    // missing files would count as the same.
    return file.absoluteFilePath() == data.absoluteFilePath() ||
           (file.exists() && file.canonicalFilePath() == data.canonicalFilePath());
}

// A description that already holds the path in single quotes is used as it stands; otherwise the
// kind supplies the sentence. `name` is its subject, so it must read as the start of one: "The
// file 'x.trd'" becomes "The file 'x.trd' is read-only."
QString ReasonOf(Kind kind, const Error& error, const QString& name)
{
    // The engine's own descriptions say what happened without naming the file.
    if (error.Description().contains(u'\'' + error.File() + u'\''))
        return error.Description();
    switch (kind) {
    case Kind::Locked:
        return name + " is in use: another workstation is writing to it.";
    case Kind::ReadOnly:
        return name + " is read-only.";
    case Kind::Unreachable:
        return name + " cannot be opened.";
    case Kind::Damaged:
        return name + " is damaged.";
    case Kind::NotOurs:
        break;
    }
    return name + " is not a database.";
}

// The data file is chosen in the options and can be repaired from the menu, so its advice differs
// from that for any other file, except when it is locked.
QString RemedyOf(Kind kind, bool dataFile)
{
    const QString another = dataFile ? "choose another data file in Tools > Options" : "choose another file";
    switch (kind) {
    case Kind::Locked:
        return "Nothing has been changed.  Wait a moment, then try again.";
    case Kind::ReadOnly:
        return "Nothing has been changed.  Ask for write access to the file and its folder, or " + another +
               '.';
    case Kind::Unreachable:
        return "Ask for access to the file and its folder, or " + another + '.';
    case Kind::Damaged:
        return dataFile ? "Repair it with Tools > Repair Database, or restore a backup."
                        : "Restore a backup of it, or choose another file.";
    case Kind::NotOurs:
        break;
    }
    return dataFile ? "Choose another data file in Tools > Options, or restore a backup."
                    : "Choose a Tarnwick data file (" + kDatabaseName + ").";
}

} // namespace

std::optional<FileFault> FileFaultOf(const Error& error)
{
    const std::optional<Kind> kind = KindOf(error);
    // An error of a fitting kind without a file is turned away as well, since both the reason and
    // the choice of remedy need the path.
    if (!kind || error.File().isEmpty())
        return {};
    const bool dataFile = IsDataFile(error.File());
    const QString name = QString("The file '%1'").arg(error.File());
    // Others who merely have the file open, as a repair or an upgrade needs it alone, may keep it open all
    // day.
    const QString remedy =
        error.Number() == Error::FileInUse
            ? "Nothing has been changed.  Ask the others who have it open to close Tarnwick, "
              "then try again."
            : RemedyOf(*kind, dataFile);
    return FileFault{*kind, error.File(), ReasonOf(*kind, error, name), remedy};
}

} // namespace tarn
