/*
 * Offers a drive box and a folder list that follow each other, and copies the database into the
 * chosen folder under its usual name. Choosing a drive sets the folder, and a change of folder
 * selects the drive it lies on, with the box's signals blocked so that the two do not chase each
 * other. A refused or failed export leaves the dialog open for another try; success closes it.
 */
#include "maintenance/frmExport.h"

#include "core/Globals.h"
#include "maintenance/CopyDatabase.h"
#include "maintenance/FolderList.h"
#include "platform/controls/KeyedList.h"
#include "platform/controls/Prompts.h"
#include "ui/shared/Widgets.h"

#include <QDir>
#include <QScopeGuard>
#include <QStorageInfo>

namespace tarn {
namespace {

// In ascending order, so that a drive comes after the one that it is mounted on.
QStringList Drives()
{
    // The root is put in by hand, so the list is not empty even if no volume is reported. It
    // usually turns up among the volumes again, hence the removal of duplicates.
    QStringList drives{QDir::rootPath()};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (QFileInfo(volume.rootPath()).isDir())
            drives += volume.rootPath();
    }
    drives.removeDuplicates();
    drives.sort();
    return drives;
}

} // namespace

frmExport::frmExport(Shell& shell)
    : Dialog("frmExport", "Tarnwick Export"),
      mShell(shell),
      dirExport(Make<FolderList>("dirExport")),
      drvExport(Make<ComboBox>("drvExport"))
{
    auto* cmdExport = Make<QPushButton>(Indexed("cmdExport", 0), "&Export");
    auto* cmdCancel = Make<QPushButton>(Indexed("cmdExport", 1), "&Cancel");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dirExport);
    layout->addWidget(drvExport);
    layout->addLayout(ButtonRow({cmdExport, cmdCancel}));
    SetWidthInCharacters(50);
    cmdExport->setDefault(true);
    dirExport->setAccessibleName("Folder");
    dirExport->setMinimumHeight(fontMetrics().lineSpacing() * 16);
    drvExport->setAccessibleName("Drive");
    drvExport->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    drvExport->AddItems(Drives());

    connect(cmdExport, &QPushButton::clicked, this, Handler(&frmExport::cmdExport_Click));
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(drvExport, &ComboBox::Click, this, Handler(&frmExport::drvExport_Change));
    connect(dirExport, &FolderList::Change, this, Handler(&frmExport::ShowDriveOfFolder));
    // Comes after the drives are listed and Change is connected, so that a change raised here can
    // already select the drive.
    dirExport->SetPath(QDir::currentPath());
}

void frmExport::cmdExport_Click()
{
    const QString target = QDir(dirExport->Path()).filePath(kDatabaseName);
    if (!MayCopyTo(target, "You cannot export to the source location."))
        return;
    // Success is claimed only if the file is really there afterwards.
    if (!CopyDatabase(mShell, target) || !QFile::exists(target)) {
        Tell(Sign::Warning, "Export failed!");
        return;
    }
    Tell(Sign::Information, "Export completed successfully.");
    accept();
}

void frmExport::drvExport_Change()
{
    // Runs on every way out. If the chosen drive cannot be opened, the box goes back to the drive
    // of the folder that is still shown.
    const auto followFolder = qScopeGuard([this] { ShowDriveOfFolder(); });
    try {
        dirExport->SetPath(drvExport->Text());
    } catch (const Error& error) {
        if (error.Number() != Error::DeviceUnavailable)
            throw;
        Tell(Sign::Critical, error.Description());
    }
}

void frmExport::ShowDriveOfFolder()
{
    // The slash added to both sides makes only whole names match: /media/usb2/ does not start with
    // /media/usb/. The search runs backwards to meet the innermost mount first: with /, /media and
    // /media/usb, the folder /media/usb/work stops at index 2. Index 0 is the fallback and is not
    // tested.
    const QString folder = dirExport->Path() + u'/';
    int drive = drvExport->Count() - 1;
    while (drive > 0 && !folder.startsWith(drvExport->ItemText(drive) + u'/'))
        --drive;
    // A Click from the box would call drvExport_Change, which would throw the folder back to the
    // top of the drive.
    const QSignalBlocker quiet(drvExport);
    drvExport->SetListIndex(drive);
}

} // namespace tarn
