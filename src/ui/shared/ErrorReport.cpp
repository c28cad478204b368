#include "ui/shared/ErrorReport.h"

#include "core/ErrorLog.h"
#include "core/FileFault.h"
#include "core/Globals.h"
#include "platform/controls/Prompts.h"
#include "platform/desktop/Desktop.h"
#include "ui/shared/Dialog.h"
#include "ui/shared/Widgets.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QScreen>

namespace tarn {
namespace {

class frmErrorLog : public Dialog {
public:
    frmErrorLog() : Dialog("frmErrorLog", "Error Log")
    {
        auto* rtfErrorLog = Make<QPlainTextEdit>("rtfErrorLog");
        rtfErrorLog->setAccessibleName(windowTitle());
        rtfErrorLog->setReadOnly(true);
        rtfErrorLog->setMinimumHeight(fontMetrics().lineSpacing() * 16);
        (new QVBoxLayout(this))->addWidget(rtfErrorLog);
        SetWidthInCharacters(100);

        QFile log(ErrorLogPath());
        if (log.open(QIODevice::ReadOnly | QIODevice::Text))
            rtfErrorLog->setPlainText(QString::fromUtf8(log.readAll()));
        else
            Tell(Sign::Warning, "An error has occurred.");
        rtfErrorLog->moveCursor(QTextCursor::End);
    }

private:
    void Place() override { move(screen()->availableGeometry().topLeft()); }
};

void SendBugReport()
{
    TheDesktop().ComposeMail(
        {BUG_REPORT_ADDRESS, kAppTitle + " Bug Report",
         "Please include a detailed description of what you were doing when this error occurred.\r\n\r\n",
         ErrorLogPath()});
}

} // namespace

void ReportError(const Error& error, bool logged)
{
    // A file that another workstation holds, that may not be written or that is no data file is no fault of
    // the program either: the user is told which file, why and what to do.
    if (const std::optional<FileFault> fault = FileFaultOf(error)) {
        Tell(Sign::Warning, fault->Text());
        return;
    }
    // What the file's data allows no further, such as a table whose numbers have run out, and a setting that
    // was edited by hand into one that cannot be used, are no fault of the program: they are said as they
    // are, with nothing to mail.
    if (error.Number() == Error::NoNumberLeft || error.Number() == Error::BadSetting) {
        Tell(Sign::Warning, error.Description());
        return;
    }
    // A full disk or a read-only folder keeps the log from being written. Silence would look like success.
    if (!logged) {
        Tell(Sign::Warning, "An error has occurred.\r\r" + error.Description());
        return;
    }

    Tell(Sign::Warning,
         "An error has occurred.  A error log has been generated in the file '" + ErrorLogPath() +
             "'.\r\r"
             "You may submit this error log to the author via email or the active link in the About Box.\r"
             "Once on our home page, find the Bug Report form via the Sitemap.\r"
             "Please include a description of events immediately prior to the error.");
    if (Ask(Sign::Question, "Do you wish to view the log now?", Answer::No, "View Log?"))
        frmErrorLog().ShowModal();
    if (Ask(Sign::Question, "Do you wish to email a bug report now?", Answer::No, "Mail Log?"))
        SendBugReport();
}

} // namespace tarn
