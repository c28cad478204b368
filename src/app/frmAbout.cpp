/*
 * Builds one dialog for two uses and picks between them in the constructor. While gMainHwnd is
 * null it is a splash with a disabled OK button, which takes its text from ShowMessage; otherwise
 * it is a box with a working button and link and a blinking logo. The state of cmdOK later tells
 * reject which of the two it is.
 */
#include "app/frmAbout.h"

#include "core/Globals.h"
#include "core/libTarnwick.h"
#include "platform/controls/Icons.h"
#include "platform/controls/Modal.h"
#include "platform/controls/Prompts.h"
#include "platform/desktop/Desktop.h"
#include "ui/shared/Shell.h"
#include "ui/shared/Widgets.h"

namespace tarn {
namespace {

using namespace std::chrono_literals;

constexpr QSize kLogoSize(420, 140);
const QString kVersion = "Version " TARN_VERSION;

// The blinking goes on from where it stopped when the box was last closed.
int gTicks = 0;

QLabel* MakeLine(const QString& name, const QString& text)
{
    auto* line = Make<QLabel>(name, text);
    line->setAlignment(Qt::AlignCenter);
    return line;
}

// ShowMessage later changes only the text, so progress messages keep this font and colour.
QLabel* MakeMessageLine()
{
    QLabel* line = MakeLine("lblMessage", frmAbout::kMotto);
    QFont font("serif", 12, QFont::Bold);
    font.setStyleHint(QFont::Serif);
    line->setFont(font);
    SetRed(line);
    return line;
}

} // namespace

frmAbout::frmAbout()
    : Dialog("frmAbout", "About...           " + kAppTitle + " - " + kVersion),
      lblMessage(MakeMessageLine()),
      Picture1(Make<QLabel>("Picture1")),
      cmdOK(Make<QPushButton>("cmdOK", "&OK")),
      Timer1(500ms, Handler(&frmAbout::Timer1_Timer))
{
    Picture1->setFixedSize(kLogoSize);
    Picture1->setScaledContents(true);
    Picture1->setPixmap(Icon("logo").pixmap(kLogoSize));
    QLabel* lblWebLink = MakeLine("lblWebLink", QString("<a href='%1'><b><i>%1</i></b></a>").arg(WEB_LINK));
    lblWebLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Picture1, 0, Qt::AlignHCenter);
    layout->addSpacing(layout->spacing());
    layout->addWidget(lblMessage);
    layout->addWidget(MakeLine("lblPurpose", "Time tracking and billing  ·  " + kVersion));
    layout->addWidget(lblWebLink);
    layout->addLayout(ButtonRow({cmdOK}));

    cmdOK->setDefault(true);
    // Decided once: a splash made before the main window registers itself stays a splash even
    // after that.
    cmdOK->setEnabled(gMainHwnd != nullptr);
    if (cmdOK->isEnabled()) {
        cmdOK->setFocus();
        connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
        // The label emits linkActivated instead of opening the link itself, which leaves room for
        // a message when no browser starts.
        connect(lblWebLink, &QLabel::linkActivated, this, Handler(&frmAbout::lblWebLink_Click));
        Timer1.Start();
    }
}

void frmAbout::ShowMessage(const QString& message)
{
    lblMessage->setText(message);
    PaintNow();
}

void frmAbout::reject()
{
    // Escape and the window's close button end here, and do nothing on the splash.
    if (cmdOK->isEnabled())
        Dialog::reject();
}

void frmAbout::Timer1_Timer()
{
    const QPixmap off(ShippedFile("offlogo.bmp"));
    const QPixmap on(ShippedFile("onlogo.bmp"));
    // If either picture is missing, the blinking ends and the logo stays as it is. Otherwise, from
    // gTicks 0, the first tick makes 1 and shows offlogo.bmp, the second makes 2 and shows
    // onlogo.bmp.
    if (off.isNull() || on.isNull())
        Timer1.Stop();
    else
        Picture1->setPixmap(++gTicks % 2 != 0 ? off : on);
}

void frmAbout::lblWebLink_Click()
{
    if (!TheDesktop().OpenBrowser(QUrl(WEB_LINK)))
        Tell(Sign::Information, "The web browser is not properly installed on this system.\r"
                                "Its latest version can be downloaded with your desktop's software manager.");
}

} // namespace tarn
