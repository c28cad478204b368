/*
 * Checks the windows that open beside the main one: the error notices with their log, the About
 * box and the placing of the help and options windows. What happens inside a dialog is handed to
 * user.WorksIn beforehand, and the command that opens the dialog comes after it. Time moves only
 * by clock.Advance, which makes the blinking exact.
 */
#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "core/ErrorLog.h"
#include "support/window/RunningProgram.h"

#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QtTest/qtestmouse.h>

namespace tarn {
namespace {

using namespace std::chrono_literals;

using Errors = RunningProgram;
using About = RunningProgram;
using Windows = RunningProgram;

// Turned into an image because images compare by their pixels.
QImage Logo()
{
    return Get<QLabel>("Picture1").pixmap().toImage();
}

TEST_F(Errors, TheNoticeLeadsToTheLogAndToAMailThatCarriesIt)
{
    ASSERT_TRUE(Start());
    user.ReadsErrorNotice();
    LogError(5, "An earlier one", "frmMain");
    // Both offers stand on No, so the first error leads to no mail.
    EXPECT_EQ(user.lastPreselected, Answer::No);
    EXPECT_TRUE(desktop.mails.empty());

    user.Reads(ScriptedUser::ErrorNotice());
    user.Answers("Do you wish to view the log now?", Answer::Yes);
    user.WorksIn("frmErrorLog", [] {
        // Both errors are listed in the order they came. The tags appear as they were written, so
        // the log is shown as plain text.
        EXPECT_EQ(Text("rtfErrorLog"), "5,\"An earlier one\",\"frmMain\",#2026-12-16 10:00:00#\n"
                                       "13,\"<b>Zoë</b>\",\"frmEdit\",#2026-12-16 10:00:00#\n");
        Press(Qt::Key_Escape);
    });
    // This question comes after the log window has been closed.
    user.Answers("Do you wish to email a bug report now?", Answer::Yes);
    LogError(13, "<b>Zoë</b>", "frmEdit");

    ASSERT_EQ(desktop.mails.size(), 1U);
    EXPECT_EQ(desktop.mails[0].subject, "Tarnwick 2000 Bug Report");
    EXPECT_EQ(desktop.mails[0].attachment, Folder() + "/tarn.log");
    TakeLog();
}

TEST_F(Errors, OneThatCannotBeLoggedIsStillTold)
{
    ASSERT_TRUE(Start());
    // A folder of the log's name stands in its place, so the log cannot be opened for writing. The
    // notice then carries the error's own text and offers neither log nor mail.
    QDir().mkdir("tarn.log");
    user.Reads("An error has occurred.\r\rThe disk is full.");
    LogError(61, "The disk is full.", "frmMain");
}

TEST_F(About, BlinksOpensItsLinkAndClosesWithEscape)
{
    ASSERT_TRUE(Start());
    user.WorksIn("frmAbout", [this] {
        // The picture changes every half second between two states, so the third look must equal
        // the first.
        clock.Advance(500ms);
        const QImage first = Logo();
        clock.Advance(500ms);
        EXPECT_NE(Logo(), first);
        clock.Advance(500ms);
        EXPECT_EQ(Logo(), first);

        QTest::mouseClick(&Get("lblWebLink"), Qt::LeftButton);
        EXPECT_EQ(desktop.addresses.size(), 1);
        // From here on opening the link fails, and the second click has to bring the message
        // instead.
        desktop.browserWorks = false;
        user.Reads("The web browser is not properly installed on this system.\r"
                   "Its latest version can be downloaded with your desktop's software manager.");
        QTest::mouseClick(&Get("lblWebLink"), Qt::LeftButton);
        Press(Qt::Key_Escape);
    });
    Menu("mnuHelpItem(1)");
}

TEST_F(About, AsASplashItNeitherBlinksNorCloses)
{
    // Built directly, without starting the program, which leaves it a mere splash.
    frmAbout splash;
    splash.show();
    // The window must be active for Escape to reach it; otherwise the key would prove nothing.
    Activate(&splash);
    const QImage logo = Logo();
    clock.Advance(500ms);
    Press(Qt::Key_Escape);
    splash.close();
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(Logo(), logo);
}

// Over a main window near the screen's lower right corner, and over one as tall as the screen.
TEST_F(Windows, EachFitsTheScreenThatItOpensOn)
{
    ASSERT_TRUE(Start());
    const QRect room = Window().screen()->availableGeometry();
    const auto fits = [room](const QString& window) {
        // Measures the window with its frame, so a title bar beyond the screen's edge counts as
        // not fitting.
        EXPECT_TRUE(room.contains(Get(window).frameGeometry())) << window.toStdString();
    };
    // Leaves only about 100 pixels of the main window on the screen in each direction, so a window
    // placed by it would run over the edge.
    Window().move(room.bottomRight() - QPoint(100, 100));
    Menu("mnuHelpItem(0)");
    fits("frmHelp");
    Get("frmHelp").close();
    user.WorksIn("frmOptions", [&] {
        fits("frmOptions");
        Get("frmOptions").close();
    });
    Menu("mnuToolsOptions");

    // Closing only hides the help window, so it is deleted to make the next call build and place
    // it anew.
    delete &Get("frmHelp");
    Window().move(room.topLeft());
    Window().setFixedHeight(room.height());
    Menu("mnuHelpItem(0)");
    fits("frmHelp");
    Get("frmHelp").close();

    // A dialog wider than a main window at the screen's left edge would be centred past that edge.
    Window().setFixedWidth(300);
    Window().move(room.topLeft());
    user.WorksIn("frmOptions", [&] {
        // Makes sure that the dialog really is the wider one, since otherwise this case would test
        // nothing new.
        ASSERT_GT(Get("frmOptions").width(), Window().width());
        fits("frmOptions");
        Get("frmOptions").close();
    });
    Menu("mnuToolsOptions");
}

} // namespace
} // namespace tarn
