/*
 * Shows the shipped user guide in a window that is built once for an owner and found again by its
 * object name. The file is opened on each call, so a guide that cannot be opened is logged and
 * told even when a viewer exists. Its text is read just when the viewer is built, and later calls
 * only bring that window forward.
 */
#include "app/HelpViewer.h"

#include "core/ErrorLog.h"
#include "core/libTarnwick.h"
#include "platform/controls/Prompts.h"
#include "platform/db/FileToRead.h"
#include "ui/shared/Dialog.h"
#include "ui/shared/Widgets.h"

#include <QFile>
#include <QShortcut>
#include <QTextBrowser>

namespace tarn {

void ShowHelp(QWidget& owner)
{
    QFile file(ShippedFile("tarn.hlp"));
    if (const std::optional<Error> problem = OpenToRead(file)) {
        // Whoever keeps the files mends that: no fault of the program, and no bug report.
        const QString message =
            "The user guide '" + file.fileName() + "' cannot be shown.\r" + problem->Description();
        WriteToLog(problem->Number(), message, "frmMain");
        Tell(Sign::Warning, message);
        return;
    }

    auto* viewer = owner.findChild<QTextBrowser*>("frmHelp");
    if (!viewer) {
        viewer = Make<QTextBrowser>("frmHelp", &owner);
        viewer->setWindowFlag(Qt::Window);
        viewer->setWindowTitle("Tarnwick Help");
        viewer->setFrameShape(QFrame::NoFrame);
        // Keeps a click on a link from replacing the guide with another document.
        viewer->setOpenLinks(false);
        viewer->document()->setDocumentMargin(viewer->fontMetrics().height());
        viewer->setMarkdown(QString::fromUtf8(file.readAll()));
        viewer->resize(owner.width() * 4 / 5, owner.height());
        CenterOverMain(*viewer);
        QObject::connect(new QShortcut(QKeySequence::Cancel, viewer), &QShortcut::activated, viewer,
                         &QWidget::close);
    }
    // Also restores a viewer that was minimized, which raise would leave as it is.
    viewer->showNormal();
    viewer->raise();
    viewer->activateWindow();
}

} // namespace tarn
