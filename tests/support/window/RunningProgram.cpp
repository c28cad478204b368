/*
 * Runs the real Program inside the test process, on a database copied from the shipped template.
 * The constructor prepares that file and the first-run defaults, Start builds a new Program and
 * runs its start sequence, and the window calls then act on its widgets. Sql and Rows open the
 * database on their own, so a test can prepare or inspect rows before, during and after a run.
 */
#include "support/window/RunningProgram.h"

#include "app/Program.h"
#include "app/frmMain.h"
#include "core/Settings.h"
#include "core/libTarnwick.h"

#include <QApplication>
#include <QFile>
#include <QTabBar>
#include <QtTest/qtestmouse.h>

namespace tarn {

RunningProgram::RunningProgram()
{
    QFile::copy(ShippedFile(kTemplateName), gDatabasePath);
    WriteFirstRunDefaults();
}

RunningProgram::~RunningProgram() = default;

void RunningProgram::TearDown()
{
    mProgram.reset();
    Sandbox::TearDown();
}

bool RunningProgram::Start(const QStringList& arguments)
{
    // Destroyed before the flags are cleared, so that nothing the old program does while it ends
    // can colour the new run.
    mProgram.reset();
    // These globals outlive the Program object, so a second Start in one test would otherwise see
    // the first run's state.
    ended = gTiming = gAlarmLoaded = gPasswordGiven = gExitRequested = gUpgradeFailed = gMultiInstance =
        false;

    mProgram = std::make_unique<Program>();
    // Connected before Main, so that an end during the start sequence is recorded too.
    QObject::connect(mProgram.get(), &Program::Ended, [this] { ended = true; });
    const bool running = mProgram->Main(arguments);
    if (running)
        Activate(&Window());
    return running;
}

frmMain& RunningProgram::Window()
{
    // A throw inside a dialog's steps is caught by ScriptedUser::WorkIn and becomes a test
    // failure.
    if (!mProgram || !mProgram->Window())
        throw std::runtime_error("There is no main window");
    return *mProgram->Window();
}

void RunningProgram::GoTo(Tab tab)
{
    auto& tabs = Get<QTabBar>("tabCtrl");
    // The values of Tab must follow the order of the tabs, as they serve as indexes.
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(static_cast<int>(tab)).center());
    Settle();
}

bool RunningProgram::CloseWindow()
{
    const bool closed = Window().close();
    Settle();
    return closed;
}

void RunningProgram::Sql(const QString& statement, const Values& parameters)
{
    OpenDatabase().ExecuteStrict(statement, parameters);
}

QStringList RunningProgram::Rows(const QString& selection)
{
    QStringList rows;
    for (const Values& row : OpenDatabase().Select(selection)) {
        QStringList fields;
        for (const Value& value : row)
            fields += value.IsNull() ? "Null" : value.ToText();
        rows += fields.join(u'|');
    }
    return rows;
}

void RunningProgram::AddSmallFirm()
{
    for (const char* row : {"2, 'Acme', 1", "3, 'Bolt', 1"})
        Sql(QString("INSERT INTO tblClient (ClientID, ClientName, TermsID) VALUES (%1)").arg(row));
    for (const char* row : {"2, 1, 'Design', 75", "2, 2, 'Build', 50", "3, 1, 'Audit', 100"})
        Sql(QString(
                "INSERT INTO tblProject (ClientID, ProjectID, ProjectDescription, HourlyRate) VALUES (%1)")
                .arg(row));
    for (const char* row : {"2, 'Adams', 'Ann'", "3, 'Baker', 'Bob'"})
        Sql(QString("INSERT INTO tblEmployee (EmployeeID, LastName, FirstName) VALUES (%1)").arg(row));
    for (const char* row : {"1, 'Coding'", "2, 'Meeting'"})
        Sql(QString("INSERT INTO tblTask (TaskID, TaskDescription) VALUES (%1)").arg(row));
}

void RunningProgram::AddTime(const char* start, const char* end, int employee, int client, int project,
                             int task, bool billable)
{
    Sql("INSERT INTO tblTime (StartTime, EndTime, EmployeeID, ClientID, ProjectID, TaskID, Billable, "
        "Comments) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, '')",
        {At(start), At(end), employee, client, project, task, billable});
}

} // namespace tarn
