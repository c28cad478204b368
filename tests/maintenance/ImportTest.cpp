/*
 * Brings the rows of another data file into the open one. The fixture exports the firm's database
 * as the source; the tests alter that copy, through CarelessWriter where its rules are in the way,
 * and import it by menu or by a direct call. They then look at what arrived, what the log names as
 * left behind, and what became of the source. The source can change as well: a task whose number
 * has another text here gets a new number in both files, and its times follow it.
 */
#include "maintenance/Import.h"

#include "Firm.h"
#include "core/ErrorLog.h"
#include "maintenance/Archive.h"
#include "maintenance/Backup.h"
#include "platform/controls/DataControl.h"
#include "support/Reader.h"

#include <QDir>
#include <QRegularExpression>
#include <QScopeGuard>

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace tarn {
namespace {

// Ends in a space because the tests add the last sentence: that the log names the rows, or the
// rows themselves.
const QString kSomeStayedBehind =
    "Import completed successfully.\r\rSome rows hold a value that their field cannot hold, or lack their "
    "employee, client, project or task, and were left behind in the other file. ";

// The source starts as an export of the firm's database.
class Import : public Firm {
protected:
    Import() { BackUpDatabase(gDatabasePath, source); }

    // The connection is a temporary that ends with the statement, so the file's bytes can be read
    // or replaced right afterwards.
    void InSource(const QString& statement) { Database::Open(source).ExecuteStrict(statement); }

    void AddTaskTo(const QString& path, int id, const Value& text)
    {
        Database::Open(path).ExecuteStrict("INSERT INTO tblTask VALUES (?, ?)", {id, text});
    }

    // Records the hour from 9:00 on a day of November 2026 for client 2 and project 1. The source
    // numbers it after its own three times, so the first one added is 4, and the tests count on
    // that.
    void AddSourceTime(int day, int task, int employee = 2)
    {
        const DateTime start(QDate(2026, 11, day), QTime(9, 0));
        Database::Open(source).ExecuteStrict(
            "INSERT INTO tblTime (StartTime, EndTime, EmployeeID, ClientID, ProjectID, TaskID) "
            "VALUES (?, ?, ?, 2, 1, ?)",
            {start, start.AddMinutes(60), employee, task});
    }

    void Run() { ImportDatabase(gDatabasePath, source); }

    // As another program may declare a field of the source: larger, and without its rules.
    void Redeclare(const QString& table, const QString& field, const QString& declaration)
    {
        // Rebuilds the table: its stored CREATE statement is changed and run under another name,
        // the rows are copied over, and the new table takes the old one's name.
        CarelessWriter file(source);
        QString sql;
        {
            // The block ends this statement before the table is dropped, since SQLite refuses to
            // drop a table while a read is pending on the same connection.
            Statement entry = file.Prepare("SELECT sql FROM sqlite_schema WHERE name = ?", {table});
            ASSERT_TRUE(entry.Step());
            sql = entry.Text(0);
        }
        // Matches from the field's quoted name to the next comma or line end, along with the
        // CONSTRAINT lines below it, so that the field's old rules go too.
        sql.replace(QRegularExpression(QString("\"%1\" [^\n,]*(\n +CONSTRAINT[^\n,]*)*").arg(field)),
                    QString("\"%1\" %2").arg(field, declaration));
        sql.replace(QString("CREATE TABLE \"%1\"").arg(table), "CREATE TABLE Redeclared");
        file.Run(sql);
        // Copying by position is right here, as the new declaration stands where the old one
        // stood.
        file.Run("INSERT INTO Redeclared SELECT * FROM " + table);
        file.Run("DROP TABLE " + table);
        file.Run("ALTER TABLE Redeclared RENAME TO " + table);
    }

    void ImportsAndReads(const QString& message)
    {
        user.Picks(source);
        user.Reads(message);
        Menu("mnuFileImport");
    }

    // Each recorded and archived time with the text of its task, or Null when it has none.
    static QString TaskOfEachTime(const QString& path)
    {
        QStringList times;
        for (const char* table : {"tblTime", "tblArchive"})
            times += tarn::Rows(Database::Open(path),
                                QString("SELECT '%1', TimeID, TaskDescription FROM %1 LEFT JOIN tblTask "
                                        "ON %1.TaskID = tblTask.TaskID ORDER BY TimeID")
                                    .arg(table));
        return times.join("; ");
    }

    // Initialised before the constructor's body runs, although it is declared further down, so the
    // export there already has its path.
    const QString source = Folder() + "/Zoë's \"laptop\".trd";
};

TEST_F(Import, BringsWhatIsNewAndDropsWhatIsRefused)
{
    Sql("INSERT INTO tblAlarm (AlarmID, EmployeeID, AlarmDescription) VALUES (1, 2, 'Ours')");
    // Number 1 is taken here, so this alarm is passed over, and the log does not name it.
    InSource("INSERT INTO tblAlarm (AlarmID, EmployeeID, AlarmDescription) VALUES (1, 2, 'Theirs')");
    InSource("INSERT INTO tblAlarm (AlarmID, EmployeeID, AlarmDescription) VALUES (7, 2, 'Call')");
    InSource("INSERT INTO tblEmployee (EmployeeID, LastName) VALUES (9, 'Stranger')");
    AddTaskTo(source, 5, "Travel");
    // This is time 4 of the source. Employees are not imported, so employee 9 is unknown here and
    // the time stays behind.
    AddSourceTime(1, 5, 9);
    AddSourceTime(2, 5);
    AddSourceTime(3, 1);
    // Time 6 now stands in the source's archive as well and does not come, again without being
    // named.
    InSource("INSERT INTO tblArchive SELECT * FROM tblTime WHERE TimeID = 6");
    // This changes times 1 to 3 too, yet they still count as already here: comments, workstation
    // and the billing flag do not make a time new.
    InSource("UPDATE tblTime SET Comments = 'By train', Workstation = 'laptop', Billable = True");
    const QByteArray untouched = ReadFile(source);
    ASSERT_TRUE(Start());
    GoTo(Tab::RecordedTimes);

    user.Picks(source);
    user.Reads(kSomeStayedBehind + "The log names them.");
    Menu("mnuFileImport");

    EXPECT_EQ(Column("SELECT AlarmID, AlarmDescription FROM tblAlarm"), "1|Ours 7|Call");
    // Source time 5 arrives as 4, because a time takes the next number of the open file and not
    // its own.
    EXPECT_EQ(Column("SELECT * FROM tblTime WHERE TimeID > 3"),
              "4|2026-11-02 09:00:00|2026-11-02 10:00:00|2|2|1|5|True|laptop|By train");
    EXPECT_EQ(Get<DataControl>("dtaTimes").RecordCount(), 4);
    EXPECT_FALSE(IsShown("pnlProgress"));
    // No task number clashed, so there was nothing to write into the source.
    EXPECT_EQ(ReadFile(source), untouched);
    // This 4 is the source's number, of the time of employee 9, and not the time that became 4
    // here.
    EXPECT_TRUE(TakeLog().contains("and were not imported: tblTime 4\","));
}

TEST_F(Import, RowsWithValuesThatTheirFieldsCannotHoldStayBehind)
{
    // Days 1 to 6 become times 4 to 9, and the seven times of day 7 become 10 to 16; the
    // statements below rely on these numbers.
    for (int day = 1; day <= 6; ++day)
        AddSourceTime(day, 2);
    AddTaskTo(source, 3, "Gamma");
    for (const int task : {3, 2, 1, 2, 2, 2, 2})
        AddSourceTime(7, task);
    // A task's description holds 50 characters, so 60 are too many.
    const QString sixty = "'" + QString(60, u'x') + "'";
    const QString spoilers[] = {
        "UPDATE tblTime SET StartTime = 'hello' WHERE TimeID = 4",
        "UPDATE tblTime SET StartTime = '12345' WHERE TimeID = 5",
        "UPDATE tblTime SET EndTime = '2026-11-20 25:61:00' WHERE TimeID = 6",
        "UPDATE tblTime SET Billable = 'yes' WHERE TimeID = 7",
        "UPDATE tblTime SET EndTime = 46000 WHERE TimeID = 8",
        // TimeID 9 is good, and so is 10, of the good task 3.
        "UPDATE tblTime SET TaskID = 'abc' WHERE TimeID = 11",
        // Task 1 is another here, so it would be renumbered; 12 is its time.
        "UPDATE tblTask SET TaskDescription = " + sixty + " WHERE TaskID = 1",
        "INSERT INTO tblTask VALUES (5, X'00FF00')",
        "UPDATE tblTime SET TaskID = 5 WHERE TimeID = 13",
        "INSERT INTO tblTask VALUES (6, " + sixty + ")",
        "UPDATE tblTime SET TaskID = 6 WHERE TimeID = 14",
        "UPDATE tblTime SET Comments = 'nul' || char(0) || 'after' WHERE TimeID = 15",
        "UPDATE tblTime SET TaskID = 2.5 WHERE TimeID = 16",
        "INSERT INTO tblArchive (TimeID, StartTime, TaskID) VALUES (30, '2020-01-01 00:00:00', 'x')",
        "INSERT INTO tblArchive (TimeID, StartTime, TaskID) VALUES ('y', '2020-01-01 00:00:00', 1)",
    };
    CarelessWriter file(source);
    for (const QString& spoiler : spoilers)
        file.Run(spoiler);
    InSource("INSERT INTO tblAlarm (AlarmID, EmployeeID, AlarmDescription, AlarmTime) "
             "VALUES (5, 2, 'Good', #1/1/2027 9:00#)");
    file.Run(
        "INSERT INTO tblAlarm (AlarmID, EmployeeID, AlarmDescription, AlarmTime) VALUES (6, 2, 'x', 'soon')");
    file.Run("INSERT INTO tblAlarm (AlarmID, EmployeeID, AlarmDescription, AlarmRecurrence) "
             "VALUES (7, 2, 'x', 1.5)");
    // The open file's own bad rows are no obstacle either.
    CarelessWriter here(gDatabasePath);
    here.Run("INSERT INTO tblTime (StartTime, EndTime, EmployeeID, ClientID, ProjectID, TaskID) "
             "VALUES ('2026-12-01 09:00:00', '2026-12-01 10:00:00', 2, 2, 1, 'zz')");
    here.Run("INSERT INTO tblArchive (TimeID, StartTime, TaskID) VALUES ('x', '2020-01-01 00:00:00', 'x')");
    const QByteArray untouched = ReadFile(source);
    ASSERT_TRUE(Start());
    // The open file's own bad time brings up this question when the page is entered. Answering No
    // keeps the row, so the import has to work beside it.
    user.Answers("The recorded time numbered 4 lacks its employee, client, project or task.\r"
                 "It is not listed on Recorded Times, and no invoice, total or report counts it.\r"
                 "Do you wish to delete this time?",
                 Answer::No);
    GoTo(Tab::RecordedTimes);
    EXPECT_TRUE(TakeLog().contains("numbered 4 lacks"));

    user.Picks(source);
    user.Reads(kSomeStayedBehind + "The log names them.");
    Menu("mnuFileImport");
    // Source times 9 and 10 arrive as 5 and 6, behind the bad 4 that was here already.
    EXPECT_EQ(Column("SELECT TimeID, StartTime, TaskID & '' FROM tblTime WHERE TimeID > 3"),
              "4|2026-12-01 09:00:00|zz 5|2026-11-06 09:00:00|2 6|2026-11-07 09:00:00|3");
    // The overlong text of the source's task 1 neither replaces Coding nor comes in under a new
    // number.
    EXPECT_EQ(Column("SELECT * FROM tblTask"), "1|Coding 2|Meeting 3|Gamma");
    EXPECT_EQ(Column("SELECT AlarmID FROM tblAlarm"), "5");
    EXPECT_EQ(ReadFile(source), untouched);
    // Times 1, 2, 3, 5 and 6; the bad 4 is not listed.
    EXPECT_EQ(Get<DataControl>("dtaTimes").RecordCount(), 5);
    const std::string log = TakeLog().toStdString();
    // Tables and numbers come in order. Times 12, 13 and 14 have nothing wrong of their own but
    // belong to the tasks 1, 5 and 6 that stay behind.
    EXPECT_THAT(log,
                testing::StartsWith("13,\"These rows hold a value that their field cannot hold, belong to "
                                    "such a task, or lack their employee, client, project or task, and were "
                                    "not imported: tblAlarm 6 and 7; tblTask 1, 5 and 6; tblTime 4, 5, 6, 7, "
                                    "8, 11, 12, 13, 14, 15 and 16\",\"frmMain\","));
    // However many rows stay behind, they make a single line in the log.
    EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
}

// The message says where to look only where the log could be written.
TEST_F(Import, WhereTheLogCannotBeWrittenTheMessageNamesWhatStayedBehind)
{
    CarelessWriter(source).Run("INSERT INTO tblTask VALUES (5, X'00FF00')");
    // A folder under the log's name keeps the log from being opened for writing.
    ASSERT_TRUE(QDir().mkdir(ErrorLogPath()));
    // A failed ASSERT returns from the test at once, and the guard removes the folder even then.
    const auto removeFolder = qScopeGuard([] { QDir().rmdir(ErrorLogPath()); });
    ASSERT_TRUE(Start());
    user.Picks(source);
    user.Reads(kSomeStayedBehind + "They are: tblTask 5.");
    Menu("mnuFileImport");
    EXPECT_EQ(Column("SELECT TaskID FROM tblTask WHERE TaskID = 5"), "");
}

// Only a time that the list will show comes; the rest stay behind, named, whatever the source holds.
TEST_F(Import, TimesThatLackAPartStayBehind)
{
    // Employees, clients and projects do not come with an import. A time that names one of these
    // is whole in the source and would still lack a part here.
    InSource("INSERT INTO tblEmployee (EmployeeID, LastName) VALUES (9, 'Stranger')");
    InSource("INSERT INTO tblClient (ClientID, ClientName) VALUES (7, 'Theirs')");
    InSource("INSERT INTO tblProject (ClientID, ProjectID, ProjectDescription) VALUES (7, 1, 'Theirs')");
    // Projects are numbered within their client: client 2 is here, but has no project 5.
    InSource("INSERT INTO tblProject (ClientID, ProjectID, ProjectDescription) VALUES (2, 5, 'Theirs')");
    AddTaskTo(source, 3, "Travel");
    // Here a project whose client is gone.
    CarelessWriter(gDatabasePath)
        .Run("INSERT INTO tblProject (ClientID, ProjectID, ProjectDescription) VALUES (8, 1, 'Orphan')");
    CarelessWriter file(source);
    // Employee, client, project and task, on the days 1, 2, 3 ... of November.
    const struct {
        const char* parts;
        bool comes;
    } cases[] = {
        {"2, 2, 1, 3", true}, // with a task that comes too
        {"2, 2, 1, Null", false}, {"2, 2, 1, 99", false}, {"Null, 2, 1, 1", false}, {"9, 2, 1, 1", false},
        {"2, Null, 1, 1", false}, {"2, 7, 1, 1", false},  {"2, 8, 1, 1", false},    {"2, 2, Null, 1", false},
        {"2, 2, 5, 1", false},    {"3, 3, 1, 2", true},
    };
    QStringList arriving;
    int day = 0;
    // The cases become times 4 to 14 of the source. The first and the last come, so the log has to
    // name 5 to 13.
    for (const auto& [parts, comes] : cases) {
        const QString start = QDate(2026, 11, ++day).toString(Qt::ISODate) + " 09:00:00";
        file.Run(QString("INSERT INTO tblTime (StartTime, EndTime, EmployeeID, ClientID, ProjectID, TaskID) "
                         "VALUES ('%1', '%1', %2)")
                     .arg(start, parts));
        if (comes)
            arriving += start;
    }
    ASSERT_TRUE(Start());
    user.Picks(source);
    user.Reads(kSomeStayedBehind + "The log names them.");
    Menu("mnuFileImport");
    // The times get new numbers here, so they are told apart by their day.
    EXPECT_EQ(Rows("SELECT StartTime FROM tblTime WHERE TimeID > 3 ORDER BY StartTime"), arriving);
    EXPECT_TRUE(TakeLog().contains("were not imported: tblTime 5, 6, 7, 8, 9, 10, 11, 12 and 13\","));
    GoTo(Tab::RecordedTimes); // and so no warning
    // The firm's own three times and the two that came.
    EXPECT_EQ(Get<DataControl>("dtaTimes").RecordCount(), 5);
}

// What stays behind is judged by this file's fields, as the copy judges it, and the log names every row.
TEST_F(Import, ASourceWithLargerFieldsLeavesBehindWhatDoesNotFitHere)
{
    // Both fields are widened first, so that the long values below can be entered under the
    // source's own rules.
    Redeclare("tblTask", "TaskDescription", "TEXT(255)");
    Redeclare("tblTime", "Workstation", "TEXT(255)");
    AddTaskTo(source, 3, QString(60, u't'));
    // Exactly 50 characters, the most that the field here holds, so this task comes while the one
    // of 60 stays.
    AddTaskTo(source, 4, QString(50, u'f'));
    AddSourceTime(1, 3);
    // These are times 5 to 26. Their task is fine, but the 25 characters they get below are more
    // than the 20 of a workstation here.
    for (int day = 2; day <= 23; ++day)
        AddSourceTime(day, 1);
    InSource("UPDATE tblTime SET Workstation = '" + QString(25, u'w') + "' WHERE TimeID > 4");
    AddSourceTime(24, 4);
    ASSERT_TRUE(Start());

    ImportsAndReads(kSomeStayedBehind + "The log names them.");
    EXPECT_EQ(Column("SELECT TaskID FROM tblTask"), "1 2 4");
    // Only source time 27 is left to come, and it arrives as 4.
    EXPECT_EQ(Column("SELECT TaskID FROM tblTime WHERE TimeID > 3"), "4");
    QStringList times;
    for (int id = 4; id <= 26; ++id)
        times += QString::number(id);
    // The list holds 4 to 26, which is 23 numbers: the first 22 are joined by commas and the last
    // by "and". Time 4 is among them because of its task.
    const QString named = "tblTask 3; tblTime " + times.mid(0, 22).join(", ") + " and 26";
    EXPECT_THAT(TakeLog().toStdString(),
                testing::HasSubstr("were not imported: " + named.toStdString() + "\""));
}

// A key beyond a Long does not fit: such a task or alarm stays behind, and numbering goes on here.
// A time comes in under a new number, so a number of its own that no field holds keeps it nowhere.
TEST_F(Import, ATimeNumberedBeyondALongComesInUnderANewNumberWithoutAWord)
{
    // One more than 2147483647, the largest Long.
    CarelessWriter(source).Run("INSERT INTO tblTime (TimeID, StartTime, EndTime, EmployeeID, ClientID, "
                               "ProjectID, TaskID) VALUES (2147483648, '2026-11-01 09:00:00', "
                               "'2026-11-01 10:00:00', 3, 2, 1, 1)");
    ASSERT_TRUE(Start());
    ImportsAndReads("Import completed successfully.");
    EXPECT_EQ(Column("SELECT TimeID FROM tblTime WHERE StartTime = #11/1/2026 9:00 AM#"), "4");
}

TEST_F(Import, AKeyBeyondWhatAnAutoNumberHoldsStaysBehind)
{
    // The largest key that SQLite can store. No next number follows it, so numbering here could
    // not simply go on if it came in.
    constexpr auto kFar = "9223372036854775807";
    InSource(QString("INSERT INTO tblTask VALUES (%1, 'Far')").arg(kFar));
    InSource(QString("INSERT INTO tblAlarm (AlarmID, EmployeeID, AlarmDescription) VALUES (%1, 3, 'Far')")
                 .arg(kFar));
    // The source numbers this time 4. Its own number is fine, and it stays behind only because its
    // task does.
    CarelessWriter(source).Run(
        QString("INSERT INTO tblTime (StartTime, EmployeeID, ClientID, ProjectID, TaskID) "
                "VALUES ('2026-11-01 09:00:00', 3, 2, 1, %1)")
            .arg(kFar));
    ASSERT_TRUE(Start());
    ImportsAndReads(kSomeStayedBehind + "The log names them.");
    EXPECT_THAT(
        TakeLog().toStdString(),
        testing::HasSubstr(
            QString("were not imported: tblAlarm %1; tblTask %1; tblTime 4\"").arg(kFar).toStdString()));

    // An alarm and a task are now entered by hand. They must get 1 and 3, the next numbers as if
    // the import had never met the far ones.
    Choose("cboTimerEmployees", "Baker, Bob");
    GoTo(Tab::Alarms);
    user.Enters("Enter Description.", "Call");
    Click("New");
    GoTo(Tab::Timer);
    Click("optTimer(3)");
    Choose("cboTimerClients", "Acme");
    Choose("cboTimerProjects", "Build");
    Fill("cboTimerTasks", "Fresh");
    Fill("mskTimerDateByHours", "12/15/2026\t");
    Fill("mskTimerHoursByHours", "1");
    user.Reads("Task recorded.");
    Click("cmdTimerHours");
    EXPECT_EQ(Column("SELECT AlarmID, AlarmDescription FROM tblAlarm"), "1|Call");
    EXPECT_EQ(Column("SELECT TimeID, tblTime.TaskID, TaskDescription FROM tblTime INNER JOIN tblTask ON "
                     "tblTime.TaskID = tblTask.TaskID WHERE TimeID > 3"),
              "4|3|Fresh");
}

// Another program may lay out a table's fields in another order; each value still goes to its own field.
TEST_F(Import, ASourceWhoseFieldsStandInAnotherOrderBringsEachValueToItsField)
{
    // Both tables are rebuilt with the description first. A copy by position would put that text
    // into the key.
    CarelessWriter file(source);
    file.Run("CREATE TABLE Reordered (\"TaskDescription\" TEXT(50), \"TaskID\" INTEGER PRIMARY KEY)");
    file.Run("INSERT INTO Reordered (TaskID, TaskDescription) SELECT TaskID, TaskDescription FROM tblTask");
    file.Run("INSERT INTO Reordered (TaskID, TaskDescription) VALUES (7, 'Reordered')");
    file.Run("DROP TABLE tblTask");
    file.Run("ALTER TABLE Reordered RENAME TO tblTask");
    file.Run(
        "CREATE TABLE Reordered (\"AlarmDescription\" TEXT(50), \"EmployeeID\" INT, \"AlarmID\" INTEGER "
        "PRIMARY KEY, \"AlarmTime\" DATETIME TEXT, \"AlarmRecurrence\" SMALLINT, \"AlarmWeekday\" SMALLINT, "
        "\"AlarmMonthday\" SMALLINT, \"AlarmSpecial\" SMALLINT, \"AlarmSoundFile\" TEXT(255))");
    file.Run("INSERT INTO Reordered (AlarmID, EmployeeID, AlarmDescription) VALUES (8, 2, 'Call')");
    file.Run("DROP TABLE tblAlarm");
    file.Run("ALTER TABLE Reordered RENAME TO tblAlarm");
    ASSERT_TRUE(Start());
    // Another order is not another structure. A missing field is, and would have the whole source
    // refused.
    ImportsAndReads("Import completed successfully.");
    EXPECT_EQ(Column("SELECT TaskID, TaskDescription FROM tblTask WHERE TaskID = 7"), "7|Reordered");
    EXPECT_EQ(Column("SELECT AlarmID, EmployeeID, AlarmDescription FROM tblAlarm WHERE AlarmID = 8"),
              "8|2|Call");
}

TEST_F(Import, ItsTasksAndAlarmsAreThereAtOnceAndARunningTimingGoesOn)
{
    AddTaskTo(source, 3, "Advice");
    InSource("INSERT INTO tblAlarm (EmployeeID, AlarmDescription, AlarmTime) VALUES (3, 'Call', #1/1/2027#)");
    ASSERT_TRUE(Start());
    // The timing starts at 10:00 by the test's clock and is still running when the import adds to
    // the list its task was chosen from.
    StartTiming("Meeting");
    user.Picks(source);
    user.Reads("Import completed successfully.");
    Menu("mnuFileImport");

    // Advice has found its place in the sorted list without a restart.
    EXPECT_EQ(Items("cboTimerTasks"), QStringList({"Advice", "Coding", "Meeting"}));
    EXPECT_EQ(Get<DataControl>("dtaAlarms").RecordCount(), 1);
    EXPECT_EQ(StopTiming(), "2026-12-16 10:00:00|2026-12-16 10:30:00|3|2|2|Meeting");
}

TEST_F(Import, ClashingTasksAreRenumberedInTheSourceWithTheirTimes)
{
    for (const auto& [id, text] : {std::pair{3, "Review"}, {4, "Named"}, {9, "Phone"}, {57, "Last"}})
        AddTaskTo(gDatabasePath, id, text);
    // Task 3 differs from the one here only in its capital and 9 in its whole text, and both count
    // as clashes. Number 40 is free here, so it comes as it is, although 57 has the same text.
    for (const auto& [id, text] : {std::pair{3, "review"}, {9, "Bob's \"job\""}, {40, "Last"}})
        AddTaskTo(source, id, text);
    // A task without a text is no clash. It keeps its 4, and its time arrives under 4, which is
    // Named here.
    AddTaskTo(source, 4, Value());
    AddSourceTime(1, 9);
    // Puts the first time of task 9 into the source's archive, along with time 1 of June, to see
    // that archived times follow the renumbering too.
    ArchiveTimes(source, Day("2026-11-01"));
    AddSourceTime(2, 9);
    AddSourceTime(3, 3);
    AddSourceTime(4, 4);

    Run();
    // The highest number in use is 57, so the two clashing tasks become 58 and 59.
    EXPECT_EQ(Column("SELECT * FROM tblTask WHERE TaskID > 2"),
              "3|Review 4|Named 9|Phone 40|Last 57|Last 58|review 59|Bob's \"job\"");
    EXPECT_EQ(Column("SELECT TaskID FROM tblTime WHERE TimeID > 3"), "59 58 4");
    const Database laptop = Database::Open(source);
    EXPECT_EQ(tarn::Rows(laptop, "SELECT TaskID FROM tblTask"), "1; 2; 4; 40; 58; 59");
    EXPECT_EQ(tarn::Rows(laptop, "SELECT TaskID FROM tblArchive"), "1; 59");
    EXPECT_EQ(Structure(laptop).Table("tblArchive"), Structure(OpenDatabase()).Table("tblArchive"));
}

TEST_F(Import, NoTimeComesToNameAnotherTask)
{
    // Here an archived time names task 3, which was deleted since; the laptop has a task 3 of its own.
    Sql("INSERT INTO tblArchive (TimeID, StartTime, EndTime, EmployeeID, ClientID, ProjectID, TaskID) "
        "VALUES (10, #1/5/2026 9:00#, #1/5/2026 10:00#, 2, 2, 1, 3)");
    // Travel cannot keep 3 here, or archived time 10 would turn into a Travel time.
    AddTaskTo(source, 3, "Travel");
    AddSourceTime(1, 3);
    // The laptop's "Review" clashes with "Phone", and "Review" stands here under 8, a number that an
    // archived time on the laptop still names.
    AddTaskTo(gDatabasePath, 4, "Phone");
    AddTaskTo(gDatabasePath, 8, "Review");
    AddTaskTo(source, 4, "Review");
    AddSourceTime(2, 4);
    // The laptop has no task 8. If its Review took over the 8 that it has here, this archived time
    // would turn into a Review.
    InSource("INSERT INTO tblArchive (TimeID, StartTime, TaskID) VALUES (20, #1/1/2020#, 8)");
    const QString here = TaskOfEachTime(gDatabasePath);
    const QString there = TaskOfEachTime(source);

    // The second run meets the numbers that the first one gave, and must neither move them again
    // nor bring a time twice.
    for (int run = 0; run < 2; ++run)
        Run();
    EXPECT_EQ(TaskOfEachTime(source), there);
    EXPECT_EQ(here, "tblTime|1|Coding; tblTime|2|Meeting; tblTime|3|Coding; tblArchive|10|Null");
    // The new times start at 11 because the archive already uses 10.
    EXPECT_EQ(TaskOfEachTime(gDatabasePath), "tblTime|1|Coding; tblTime|2|Meeting; tblTime|3|Coding; "
                                             "tblTime|11|Travel; tblTime|12|Review; tblArchive|10|Null");

    RestoreTimes(gDatabasePath, Day("2000-01-01"));
    // Number 3 has still not been given away, so time 10 finds no task to come back with.
    EXPECT_EQ(Column("SELECT TimeID FROM tblArchive"), "10");
}

TEST_F(Import, NothingArrivesTwice)
{
    AddTaskTo(gDatabasePath, 3, "Phone");
    AddTaskTo(source, 3, "Travel");
    AddSourceTime(1, 3);
    AddSourceTime(20, 3);
    // In SQL Null does not equal Null, so a time without an end is recognised only if the
    // comparison allows for it.
    InSource("UPDATE tblTime SET EndTime = Null WHERE TimeID = 5");
    const QByteArray asItCame = ReadFile(source);
    Run();
    // Takes time 1 and the newly arrived 4 out of the recorded times. An archived time still
    // counts as already here.
    ArchiveTimes(gDatabasePath, Day("2026-11-10"));
    const QString once = Contents(gDatabasePath);

    Run();
    EXPECT_EQ(Contents(gDatabasePath), once);

    // The source is back to its first state, with Travel under 3, although Travel has number 4
    // here.
    WriteFile(source, asItCame);
    Run();
    EXPECT_EQ(Contents(gDatabasePath), once);

    // The laptop has meanwhile given away the number that its task got here.
    WriteFile(source, asItCame);
    AddTaskTo(source, 4, "Filing");
    Run();
    // Times 1 and 4 are in the archive; one that came a second time would add a number here.
    EXPECT_EQ(Column("SELECT TimeID FROM tblTime"), "2 3 5");
}

TEST_F(Import, ATimeThatDiffersInAnyOneRespectIsNew)
{
    // Counts up from the firm's three times by one for each change, to 9 in the end.
    int expected = 3;
    for (const char* change :
         {"StartTime = #12/16/2026 8:01#", "EndTime = #12/16/2026 9:01#", "EmployeeID = 3", "ClientID = 3",
          "ClientID = 2, ProjectID = 2", "TaskID = 2"}) {
        // The changes pile up on one source row, so each run has to tell it from the original and
        // from the variants brought before.
        InSource(QString("UPDATE tblTime SET %1 WHERE TimeID = 3").arg(change));
        Run();
        EXPECT_EQ(Rows("tblTime").size(), ++expected) << change;
    }
}

TEST_F(Import, NumbersThatTheArchiveNeedsAreNotGivenAway)
{
    // The working tables have neither a time 4 nor a task 3, but this archived row uses both
    // numbers.
    Sql("INSERT INTO tblArchive (TimeID, StartTime, TaskID) VALUES (4, #1/1/2020#, 3)");
    // The new text makes task 2 clash with Meeting here, and so makes source time 2 a new time.
    // With 3 and 4 taken by the archive, they become task 4 and time 5.
    InSource("UPDATE tblTask SET TaskDescription = 'Travel' WHERE TaskID = 2");
    Run();
    EXPECT_EQ(Column("SELECT TimeID, TaskID FROM tblTime WHERE TimeID > 3"), "5|4");
}

TEST_F(Import, ABadSourceIsToldPlainlyAndChangesNothing)
{
    // A task that is new here, so that an import which fails later has something to undo.
    AddTaskTo(source, 3, "Travel");
    const QByteArray good = ReadFile(source);
    // The inner function copies the statement because it runs only in the loop, when this call is
    // long over.
    const auto alter = [&](const char* sql) { return [this, sql] { Connection(source).Run(sql); }; };
    const QString file = "The file '" + source + "'";
    const QString notOurs = file + " is not a database.\r\rChoose a Tarnwick data file (tarn.trd).";
    const QString lacking = file +
                            " is not a Tarnwick database: it has no table '%1'.\r\rChoose a Tarnwick data "
                            "file (tarn.trd).";
    const QString damaged = file + " is damaged.\r\rRestore a backup of it, or choose another file.";
    const std::pair<std::function<void()>, QString> spoilers[] = {
        {[&] { WriteFile(source, {}); }, notOurs},
        {[&] { WriteFile(source, good.first(good.size() / 2)); }, damaged},
        {[&] { WriteFile(source, QByteArray(9000, 'x')); }, notOurs},
        {[&] { WriteFile(source, ReadFile("foreign.db")); }, lacking.arg("tblAlarm")},
        {[&] { QFile::setPermissions(source, QFile::ReadOwner); },
         file +
             " is read-only.\r\rNothing has been changed.  Ask for write access to the file and its folder, "
             "or choose another file."},
        {[&] { Spoil(source, "tblTime"); }, damaged}, // found only after the task was copied
        {alter("DROP TABLE tblArchive"), lacking.arg("tblArchive")},
        {alter("ALTER TABLE tblTime DROP COLUMN Comments"),
         "The table 'tblTime' of '" + source +
             "' has another structure.\r\rChoose a Tarnwick data file (tarn.trd)."},
        {alter("CREATE TABLE CentralTask (Mine)"), {}},
    };
    // The spoiler above reads this file only when the loop calls it, so creating it here is early
    // enough. It is a proper database that lacks the expected tables.
    Database::Create("foreign.db");
    Connection("foreign.db").Run("CREATE TABLE Letters (Body)");
    const QString before = Contents(gDatabasePath);
    ASSERT_TRUE(Start());
    for (const auto& [spoil, told] : spoilers) {
        SCOPED_TRACE(told.toStdString());
        // One spoiler leaves the source read-only, and writing over it could then fail; removing
        // it first gives each round a fresh file.
        QFile::remove(source);
        WriteFile(source, good);
        spoil();
        user.Picks(source);
        // An empty text stands for the general error notice, where the program has no message of
        // its own for the fault.
        if (told.isEmpty())
            user.ReadsErrorNotice();
        else
            user.Reads(told);
        Menu("mnuFileImport");
        EXPECT_TRUE(TakeLog().contains("frmMain"));
        EXPECT_FALSE(IsShown("pnlProgress"));
        EXPECT_EQ(Contents(gDatabasePath), before);
    }
}

// A source that lies there but that this user may not read is named with the reason.
TEST_F(Import, ASourceThatThisUserMayNotReadIsNamedWithTheReasonAndChangesNothing)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser can read as another user, who may not read a file of this one's";
    ASSERT_TRUE(Start());
    const QString before = Contents(gDatabasePath);
    ASSERT_TRUE(QDir().mkdir("elsewhere"));
    {
        // The reader acts as another user until the block ends, and only then are the contents
        // compared.
        const Reader reader(QDir::current().absoluteFilePath("elsewhere"));
        reader.Withhold(source);
        const QString reason = "The file '" + source + "' cannot be read: Permission denied.";
        user.Picks(source);
        user.Reads(reason + "\r\rAsk for access to the file and its folder, or choose another file.");
        Menu("mnuFileImport");
        EXPECT_TRUE(TakeLog().contains(reason));
    }
    EXPECT_EQ(Contents(gDatabasePath), before);
}

// Opening a pipe as a database would wait for good; what the log says of it, or of a folder, must be true.
TEST_F(Import, ASourceOrABackupThatIsAFolderOrAPipeIsCalledWhatItIs)
{
    ASSERT_TRUE(QDir().mkpath("folder/tarn.trd") && QDir().mkdir("pipe"));
    ASSERT_EQ(mkfifo("pipe/tarn.trd", 0644), 0);
    const QString before = Contents(gDatabasePath);
    ASSERT_TRUE(Start());
    // The word serves twice, as the name of the folder that holds the path and as what the message
    // calls it.
    for (const QString kind : {"folder", "pipe"}) {
        const QString path = Folder() + u'/' + kind + "/tarn.trd";
        // The import would read from the path and the backup would write to it, and both must look
        // at what it is before opening it.
        for (const char* command : {"mnuFileImport", "mnuToolsBackup"}) {
            user.Picks(path);
            user.Reads("'" + path + "' is a " + kind +
                       ", not a data file.\r\rChoose a Tarnwick data file (tarn.trd).");
            Menu(command);
            EXPECT_TRUE(TakeLog().contains("'" + path + "' is a " + kind + ", not a data file.")) << command;
        }
    }
    EXPECT_EQ(Contents(gDatabasePath), before);
    EXPECT_TRUE(QFileInfo("folder/tarn.trd").isDir());
}

TEST_F(Import, TheOpenDatabaseIsNoSource)
{
    ASSERT_TRUE(QFile::link(gDatabasePath, "link"));
    ASSERT_TRUE(Start());
    // Cancelling the choice of a file ends the import without a message.
    user.Picks({});
    Menu("mnuFileImport");
    // The link's path differs from that of the open database, so the check has to follow it to the
    // file.
    user.Picks(Folder() + "/link");
    user.Reads("You cannot import from the application data source.");
    Menu("mnuFileImport");
}

} // namespace
} // namespace tarn
