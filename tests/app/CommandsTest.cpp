#include "app/CommandTable.h"
#include "app/frmMain.h"
#include "support/window/RunningProgram.h"

#include <QApplication>
#include <QClipboard>

namespace tarn {
namespace {

class MainWindow : public RunningProgram {
protected:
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
            const bool clipboard = entry.command >= Command::Cut && entry.command <= Command::Paste;
            if (entry.scope == Scope::Page && clipboard == clipboardCommands && IsEnabled(entry.name))
                names += entry.key ? entry.key : entry.name;
        }
        return names.join(u' ');
    }

    static QString EditCommands() { return Offered(true); }
};

TEST_F(MainWindow, EachTabOffersItsOwnCommandsWhicheverTabCameBefore)
{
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
    for (int before = 0; before < kTabCount; ++before) {
        for (const auto& [tab, commands, position] : tabs) {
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
    Fill("txtEmployee(10)", "a\nb");
    EXPECT_EQ(Text("txtEmployee(10)"), "a\nb");

    GoTo(Tab::Alarms);
    Focus("sscmdAlarmSoundTest");
    Type("\n");
    EXPECT_EQ(desktop.sounds.size(), 1);
    EXPECT_EQ(Focused(), "sscmdAlarmSoundTest");
}

TEST_F(MainWindow, CutCopyAndPasteFollowTheFocusTheSelectionAndTheClipboard)
{
    GoTo(Tab::Clients);
    EXPECT_EQ(EditCommands(), "");
    Focus("txtClient(0)");
    EXPECT_EQ(EditCommands(), "Cut Copy");
    Press(Qt::Key_End);
    EXPECT_EQ(EditCommands(), "");

    QApplication::clipboard()->setText("text");
    Press(Qt::SHIFT | Qt::Key_Left);
    EXPECT_EQ(EditCommands(), "Cut Copy Paste");
    Focus("dcboClientTerms");
    EXPECT_EQ(EditCommands(), "");

    GoTo(Tab::Invoices);
    EXPECT_EQ(EditCommands(), "");
    Focus("txtInvoiceID");
    EXPECT_EQ(EditCommands(), "Copy");
}

TEST_F(MainWindow, ShortcutsReachTheirCommandsFromInsideABox)
{
    GoTo(Tab::Employees);
    Click("Last");
    Fill("txtEmployee(10)", "Mornings");
    Press(Qt::CTRL | Qt::Key_S);
    EXPECT_EQ(Rows("SELECT EmployeeID FROM tblEmployee WHERE Notes = 'Mornings'").size(), 1);

    // A text box has meanings of its own for these three.
    Press(Qt::CTRL | Qt::Key_A);
    EXPECT_EQ(Text("RecordCount"), "Record: 4 of 4");
    user.WorksIn("frmTask", [] { Get("frmTask").close(); });
    Press(Qt::CTRL | Qt::Key_K);
    user.Answers("If you delete this record, all associated Billed Times will be removed.\r"
                 "Are you sure you wish to delete this record?",
                 Answer::No);
    Press(Qt::CTRL | Qt::Key_D);
    EXPECT_EQ(Text("txtEmployee(0)"), "New Employee");

    Press(Qt::CTRL | Qt::Key_F4);
    EXPECT_TRUE(ended);
}

} // namespace
} // namespace tarn
