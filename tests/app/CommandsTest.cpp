/*
 * Checks which commands the main window offers and how they are reached: by tab, by focus and
 * clipboard, by shortcut and through the user guide. The fixture fills the database and starts the
 * program, and its helpers read the state of the commands from the command table and the window's
 * actions. The expected strings therefore follow the order of kCommands. The guide is checked
 * against the menus and shortcuts of the running window, so a renamed command must be renamed in
 * both.
 */
#include "app/CommandTable.h"
#include "app/frmMain.h"
#include "core/libTarnwick.h"
#include "support/Files.h"
#include "support/Reader.h"
#include "support/window/RunningProgram.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextBrowser>

namespace tarn {
namespace {

class MainWindow : public RunningProgram {
protected:
    // The clipboard outlives a single test, so it is emptied to keep Paste from being offered by
    // leftovers. The one time and the one invoice account for "Record: 1 of 1" on their tabs, and
    // they must be stored before the start.
    void SetUp() override
    {
        QApplication::clipboard()->clear();
        AddSmallFirm();
        AddTime("2026-12-15 09:00:00", "2026-12-15 10:00:00");
        Sql("INSERT INTO tblInvoice (ClientName) VALUES ('Acme')");
        ASSERT_TRUE(Start());
    }

    // The enabled commands among those that depend on the page, by their button's name if they have one.
    static QString Offered(bool clipboardCommands = false)
    {
        QStringList names;
        for (const CommandEntry& entry : kCommands) {
            // Relies on Cut, Copy and Paste standing together in Command: one placed between them
            // would count as a clipboard command too.
            const bool clipboard = entry.command >= Command::Cut && entry.command <= Command::Paste;
            // The state is asked under the entry's own name, but the button's key is reported
            // where there is one. Hence names like "Next" and "mnuEditTime" stand side by side in
            // the expected strings.
            if (entry.scope == Scope::Page && clipboard == clipboardCommands && IsEnabled(entry.name))
                names += entry.key ? entry.key : entry.name;
        }
        return names.join(u' ');
    }

    // Kept apart from the others because these follow the focus and the selection, not only the
    // tab.
    static QString EditCommands() { return Offered(true); }

    // As a menu or the guide words a command: without its access key and dots.
    static QString Plain(const QString& caption) { return QString(caption).remove(u'&').remove("..."); }

    // Gives the caption of the first action with this shortcut, or an empty text if there is none.
    QString CaptionOfShortcut(const QString& key)
    {
        for (const QAction* action : Window().findChildren<QAction*>()) {
            // An empty key sequence equals that of every action without a shortcut, so those
            // actions must be left out first.
            if (!action->shortcut().isEmpty() && action->shortcut() == QKeySequence(key))
                return Plain(action->text());
        }
        return {};
    }

    // Looks only at the items directly in the named menu, not in its submenus.
    bool HasMenuItem(const QString& menu, const QString& item)
    {
        for (const QAction* title : Window().menuBar()->actions()) {
            if (Plain(title->text()) != menu)
                continue;
            for (const QAction* action : title->menu()->actions()) {
                if (Plain(action->text()) == item)
                    return true;
            }
        }
        return false;
    }
};

TEST_F(MainWindow, EachTabOffersItsOwnCommandsWhicheverTabCameBefore)
{
    // The third field is the text of the record counter, which is empty on tabs that do not step
    // through records.
    const std::tuple<Tab, QString, QString> tabs[] = {
        {Tab::Timer, "", ""},
        {Tab::Alarms, "New", ""},
        {Tab::RecordedTimes, "mnuEditTime mnuEditSelectAll Delete Find Filter SortA SortD", "Record: 1 of 1"},
        {Tab::Clients, "Next Last New Delete Save Find", "Record: 1 of 3"},
        {Tab::Employees, "Next Last New Delete Save Find", "Record: 1 of 3"},
        {Tab::Invoices, "Preview Print New Delete Save Find mnuRecordAutoInvoice", "Record: 1 of 1"},
        {Tab::Payments, "New Delete Save Find", ""},
        {Tab::Reports, "Preview Print Filter", ""},
    };
    // Every tab is entered from every other, and from itself, so that a command left enabled by
    // the tab before would show.
    for (int before = 0; before < kTabCount; ++before) {
        for (const auto& [tab, commands, position] : tabs) {
            // Names the pair of tabs in a failure, since the same lines run for all of them.
            SCOPED_TRACE(testing::Message() << "from tab " << before << " to " << static_cast<int>(tab));
            Menu(QString("mnuViewTab(%1)").arg(before));
            GoTo(tab);
            ASSERT_EQ(Offered(), commands);
            ASSERT_EQ(Text("RecordCount"), position);
            ASSERT_EQ(IsEnabled("mnuRecord"), tab != Tab::Timer && tab != Tab::Reports);
        }
    }
}

TEST_F(MainWindow, ControlTabGoesRoundTheTabs)
{
    // The program starts on the first tab, so one step back goes round to the last. Two steps
    // forward then pass the first and end on the second.
    Press(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab);
    EXPECT_EQ(Window().CurrentTab(), Tab::Reports);
    Press(Qt::CTRL | Qt::Key_Tab);
    Press(Qt::CTRL | Qt::Key_Tab);
    EXPECT_EQ(Window().CurrentTab(), Tab::Alarms);
}

TEST_F(MainWindow, EnterMovesOnButBreaksALineInNotesAndPressesAButton)
{
    GoTo(Tab::Employees);
    Focus("txtEmployee(0)");
    Type("\n");
    EXPECT_EQ(Focused(), "txtEmployee(1)");
    // The notes box keeps the line break, where the single-line box above took Enter as a step to
    // the next box.
    Fill("txtEmployee(10)", "a\nb");
    EXPECT_EQ(Text("txtEmployee(10)"), "a\nb");

    GoTo(Tab::Alarms);
    Focus("sscmdAlarmSoundTest");
    // On a button Enter presses it, here playing one sound, and the focus stays where it is.
    Type("\n");
    EXPECT_EQ(desktop.sounds.size(), 1);
    EXPECT_EQ(Focused(), "sscmdAlarmSoundTest");
}

TEST_F(MainWindow, CutCopyAndPasteFollowTheFocusTheSelectionAndTheClipboard)
{
    GoTo(Tab::Clients);
    EXPECT_EQ(EditCommands(), "");
    // Entering the box selects its text, which allows Cut and Copy. Paste is missing only because
    // the clipboard is empty.
    Focus("txtClient(0)");
    EXPECT_EQ(EditCommands(), "Cut Copy");
    // The End key drops the selection, and Cut and Copy go with it.
    Press(Qt::Key_End);
    EXPECT_EQ(EditCommands(), "");

    QApplication::clipboard()->setText("text");
    // Selects one character again, now with text on the clipboard, so that all three are offered.
    Press(Qt::SHIFT | Qt::Key_Left);
    EXPECT_EQ(EditCommands(), "Cut Copy Paste");
    // The clipboard still holds text, yet a combo box offers none of the three.
    Focus("dcboClientTerms");
    EXPECT_EQ(EditCommands(), "");

    GoTo(Tab::Invoices);
    EXPECT_EQ(EditCommands(), "");
    Focus("txtInvoiceID");
    // The number can be copied but not changed, so Cut and Paste stay off even with text on the
    // clipboard.
    EXPECT_EQ(EditCommands(), "Copy");
}

TEST_F(MainWindow, ShortcutsReachTheirCommandsFromInsideABox)
{
    GoTo(Tab::Employees);
    Click("Last");
    // This box holds the employee's notes, as the query below shows.
    Fill("txtEmployee(10)", "Mornings");
    Press(Qt::CTRL | Qt::Key_S);
    EXPECT_EQ(Rows("SELECT EmployeeID FROM tblEmployee WHERE Notes = 'Mornings'").size(), 1);

    // A text box has meanings of its own for these three.
    Press(Qt::CTRL | Qt::Key_A);
    // Ctrl+A has added a fourth employee to the three of the small firm instead of selecting the
    // text in the box.
    EXPECT_EQ(Text("RecordCount"), "Record: 4 of 4");
    // The task window is closed by this script as soon as it opens, so it must be laid before the
    // shortcut.
    user.WorksIn("frmTask", [] { Get("frmTask").close(); });
    Press(Qt::CTRL | Qt::Key_K);
    // The answer No keeps the new record, so its name can still be read after the question.
    user.Answers("If you delete this record, all associated Billed Times will be removed.\r"
                 "Are you sure you wish to delete this record?",
                 Answer::No);
    Press(Qt::CTRL | Qt::Key_D);
    EXPECT_EQ(Text("txtEmployee(0)"), "New Employee");

    Press(Qt::CTRL | Qt::Key_F4);
    EXPECT_TRUE(ended);
}

TEST_F(MainWindow, TheGuideNamesTheMenusAndKeysThatThereAre)
{
    Press(Qt::Key_F1);
    ASSERT_TRUE(Get<QTextBrowser>("frmHelp").isVisible());
    QFile file(ShippedFile("tarn.hlp"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString guide = QString::fromUtf8(file.readAll());

    // Gathers every mismatch, so that one run lists all that has to be put right in the guide.
    QStringList wrong;
    int paths = 0;
    // Finds a menu and its item set in double asterisks with " > " between them.
    static const QRegularExpression kMenuItem(R"(\*\*(\w+) > ([^*]+)\*\*)");
    for (const QRegularExpressionMatch& path : kMenuItem.globalMatch(guide)) {
        if (!HasMenuItem(path.captured(1), path.captured(2)))
            wrong += path.captured();
        ++paths;
    }

    // The keys that move about the window belong to no command.
    const QStringList moving = {"Enter", "Tab", "Ctrl+Tab", "Menu key"};
    // Matches a table row of two cells. The multiline option lets the pattern begin and end at
    // each line, not only at the ends of the whole guide.
    static const QRegularExpression kKeyRow(R"(^\| ([^|]+) \| ([^|]+) \|$)",
                                            QRegularExpression::MultilineOption);
    int keys = 0;
    for (const QRegularExpressionMatch& row : kKeyRow.globalMatch(guide)) {
        const QStringList shortcuts = row.captured(1).split(", ");
        const QStringList commands = row.captured(2).split(", ");
        // The heading row of a table names no shortcut.
        if (shortcuts[0] == "Key")
            continue;
        for (qsizetype i = 0; i < shortcuts.size(); ++i, ++keys) {
            // A row may give several shortcuts for one command, or as many commands as shortcuts,
            // paired by position. With two keys and one command both keys must lead to it; with
            // two commands the second key must lead to the second.
            const QString command = commands.size() == 1 ? commands[0] : commands.value(i);
            if (!moving.contains(shortcuts[i]) && CaptionOfShortcut(shortcuts[i]) != command)
                wrong += shortcuts[i] + " for " + command;
        }
    }
    // Without these two lower bounds the test would pass on a guide in which the patterns find
    // nothing at all.
    EXPECT_GT(paths, 10);
    EXPECT_GT(keys, 15);
    EXPECT_EQ(wrong, QStringList());
}

// A guide that lies there but that this user may not read is named with the reason, not left unshown.
TEST_F(MainWindow, AGuideThatCannotBeReadIsNamedWithTheReason)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser can read as another user, who may not read a file of this one's";
    const QString copy = QDir::current().absoluteFilePath("tarn.hlp");
    const QString message =
        "The user guide '" + copy + "' cannot be shown.\rThe file cannot be read: Permission denied.";
    // The message must be scripted before F1 is pressed, inside the block where the file is
    // withheld.
    user.Reads(message);
    const QByteArray guide = ReadFile(ShippedFile("tarn.hlp"));
    ASSERT_TRUE(QDir().mkdir("elsewhere"));
    {
        const Reader reader(QDir::current().absoluteFilePath("elsewhere"));
        QFile::remove(copy);
        WriteFile(copy, guide);
        reader.Withhold(copy);
        Press(Qt::Key_F1);
    }
    EXPECT_EQ(user.last.sign, Sign::Warning);
    // The guide's window must not have been made at all, rather than opened empty.
    EXPECT_EQ(Window().findChild<QTextBrowser*>("frmHelp"), nullptr);
    // The log writes the carriage return as a space, and the failure must appear there just once,
    // under the main form's name.
    EXPECT_EQ(TakeLog().count(QString(message).replace(u'\r', u' ') + "\",\"frmMain\","), 1);
}
} // namespace
} // namespace tarn
