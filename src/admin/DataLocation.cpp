/*
 * Compares the path in the box with gDatabasePath, the database in use, and treats only a
 * different path as a change. Typing merely raises Changed, and a typed path is examined when
 * Check is called; a browsed path is examined before it enters the box. Nothing here assigns
 * gDatabasePath: the new folder is only handed out, and it is meaningful once Check has passed.
 */
#include "admin/DataLocation.h"

#include "core/Globals.h"
#include "platform/controls/Prompts.h"
#include "platform/db/DataFile.h"
#include "ui/shared/Widgets.h"

#include <QFileInfo>

namespace tarn {
namespace {

// A file that is not there yet is looked for at the next start, which says so.
bool CheckFile(const QString& path)
{
    // The path must be absolute and end in a slash followed by kDatabaseName, so a bare folder or
    // a relative path is refused before NoDataFileAt is asked.
    if (!path.startsWith(u'/') || !path.endsWith(u'/' + kDatabaseName)) {
        Tell(Sign::Warning, "Invalid file.");
        return false;
    }
    const std::optional<Error> problem = NoDataFileAt(path);
    if (problem && problem->Number() != Error::DatabaseNotFound) {
        Tell(Sign::Warning, problem->Description());
        return false;
    }
    return true;
}

} // namespace

DataLocation::DataLocation()
    : Form("frmOptions"), txtOptionsDataLocation(Make<QLineEdit>("txtOptionsDataLocation", gDatabasePath))
{
    auto* browse = Make<QPushButton>("cmdOptionsDataLocation", "···");
    browse->setToolTip("Browse");
    browse->setAccessibleName("Browse");
    browse->setFixedWidth(fontMetrics().height() * 2 + 4);
    auto* grid = new FieldGrid(this);
    grid->setContentsMargins({});
    grid->Add("Data Location", {txtOptionsDataLocation, browse});
    setFocusProxy(txtOptionsDataLocation);

    connect(browse, &QPushButton::clicked, this, Handler(&DataLocation::cmdOptionsDataLocation_Click));
    connect(txtOptionsDataLocation, &QLineEdit::textChanged, this, [this] {
        if (NewFolder())
            emit Changed();
    });
}

bool DataLocation::Check() const
{
    // The path in use passes unexamined, so the page's other settings can be applied without
    // testing it again.
    return !NewFolder() || CheckFile(txtOptionsDataLocation->text());
}

std::optional<QString> DataLocation::NewFolder() const
{
    if (txtOptionsDataLocation->text() == gDatabasePath)
        return {};
    return QFileInfo(txtOptionsDataLocation->text()).path();
}

void DataLocation::cmdOptionsDataLocation_Click()
{
    if (gTiming) {
        Tell(Sign::Critical,
             "This operation is disallowed while Timing is in progress.  Stop the Timer and retry.");
        return;
    }
    const QString path = ChooseFile({.title = "Data Location",
                                     .filter = "Tarnwick database (" + kDatabaseName + ")",
                                     .start = txtOptionsDataLocation->text()});
    // A cancelled choice leaves the box alone. Setting the text fires textChanged, which raises
    // Changed if the path differs.
    if (!path.isEmpty() && CheckFile(path))
        txtOptionsDataLocation->setText(path);
}

} // namespace tarn
