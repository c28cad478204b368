/*
 * Moves recorded times into the archive and back, by menu and by direct calls of ArchiveTimes and
 * RestoreTimes, and checks which numbers then stand in which table. The menu helpers queue the
 * typed date and the expected message first, because both come up while the Menu call runs. Rows
 * that break the field rules are planted through CarelessWriter, and the log is read for the names
 * of those that could not move.
 */
#include "maintenance/Archive.h"

#include "Firm.h"
#include "platform/controls/DataControl.h"

#include <gmock/gmock.h>

namespace tarn {
namespace {

const QString kArchivePrompt = "Enter date through which to Archive records.";
const QString kRestorePrompt = "Enter date from which to restore archived records.";

class Archive : public Firm {
protected:
    void Archives(const QString& date, const QString& message = "Archive completed successfully.")
    {
        user.Enters(kArchivePrompt, date);
        user.Reads(message);
        Menu("mnuFileArchive");
    }

    void Restores(const QString& date, const QString& message = "Restoration completed successfully.")
    {
        user.Enters(kRestorePrompt, date);
        user.Reads(message);
        Menu("mnuFileRestore");
    }

    // The working times' numbers, then the archived ones'.
    QString Places()
    {
        // As stored: a page reads a number that another program stored as a word as Null.
        return Column("SELECT TimeID & '' FROM tblTime") + " / " +
               Column("SELECT TimeID & '' FROM tblArchive");
    }
};

TEST_F(Archive, WholeDaysGoAndComeBackAsTheyWere)
{
    // Gives time 2 a quote, a workstation and a false flag, so that the comparison at the end
    // covers more than dates.
    Sql("UPDATE tblTime SET Comments = 'O''Hara', Workstation = 'desk', Billable = False WHERE TimeID = 2");
    const QString before = Contents(gDatabasePath);
    // Dates are now typed day first: 05/06/2026 is 5 June, when time 1 starts.
    UseRegion("en_GB");
    ASSERT_TRUE(Start());
    GoTo(Tab::RecordedTimes);

    // The typed hour does not count. Time 1 starts at 23:59, long after 8:00, and still goes.
    Archives("05/06/2026 8:00");
    EXPECT_EQ(Places(), "2 3 / 1");
    Archives("15/12/2026");
    EXPECT_EQ(Places(), "3 / 1 2");
    EXPECT_EQ(Get<DataControl>("dtaTimes").RecordCount(), 1);

    // No archived time starts on or after 16 December, so nothing moves, yet the run reports
    // success.
    Restores("16/12/2026");
    EXPECT_EQ(Places(), "3 / 1 2");
    Restores("15/12/2026 11:00");
    EXPECT_EQ(Places(), "2 3 / 1");
    Restores("05/06/2026");
    EXPECT_EQ(Contents(gDatabasePath), before);
    EXPECT_EQ(Get<DataControl>("dtaTimes").RecordCount(), 3);
}

TEST_F(Archive, AWrongDateMovesNothing)
{
    ASSERT_TRUE(Start());
    user.Enters(kArchivePrompt, {});
    Menu("mnuFileArchive");
    Archives("2/30/2026", "Invalid entry.");
    // The clock stands at 16 December 2026. Archiving refuses that day itself, while restoring
    // refuses only the days after it.
    Archives("12/16/2026", "Archive date must be earlier than the present date.");
    // Text behind a good date spoils the whole entry; it is not read up to the hash sign.
    Restores("1/1/2000# OR 1=1", "Invalid entry.");
    Restores("12/17/2026", "Restore date cannot be later than the present date.");
    EXPECT_EQ(Places(), "1 2 3 / ");
}

TEST_F(Archive, ADateTypedWithoutItsYearIsThisYears)
{
    ASSERT_TRUE(Start());
    Archives("6/5");
    EXPECT_EQ(Places(), "2 3 / 1");
    Restores("6/5");
    EXPECT_EQ(Places(), "1 2 3 / ");
}

TEST_F(Archive, ARowWhoseNumberIsTakenStaysWhereItIs)
{
    Sql("INSERT INTO tblArchive (TimeID, StartTime) VALUES (2, #1/1/2020#)");
    // The archive already has a number 2, so only 1 and 3 go. The direct call takes the present
    // day too, which the menu refuses.
    EXPECT_EQ(ArchiveTimes(gDatabasePath, Day("2026-12-16")).Named(), "tblTime 2");
    EXPECT_EQ(Places(), "2 / 1 2 3");
    EXPECT_EQ(RestoreTimes(gDatabasePath, Day("2000-01-01")).Named(), "tblArchive 2");
    EXPECT_EQ(Places(), "1 2 3 / 2");
}

TEST_F(Archive, ATimeWhoseEmployeeProjectOrTaskIsGoneStaysArchived)
{
    AddTime("2026-12-01 08:00", "2026-12-01 09:00", 2, 2, 2);
    AddTime("2026-12-02 08:00", "2026-12-02 09:00", 1);
    ArchiveTimes(gDatabasePath, Day("2026-12-16"));
    Sql("DELETE FROM tblTask WHERE TaskID = 2");
    Sql("DELETE FROM tblProject WHERE ProjectID = 2");
    Sql("DELETE FROM tblEmployee WHERE EmployeeID = 1");
    // tblTime is empty by now, but the new time gets 6, past the archived 5.
    AddTime("2026-12-16 09:00", "2026-12-16 10:00");

    RestoreTimes(gDatabasePath, Day("2000-01-01"));
    // Time 2 has lost its task, 4 its project and 5 its employee.
    EXPECT_EQ(Places(), "1 3 6 / 2 4 5");
}

TEST_F(Archive, ATimeWithAValueThatItsFieldCannotHoldStaysWhereItIs)
{
    CarelessWriter file(gDatabasePath);
    for (const char* spoiler : {
             "UPDATE tblTime SET TaskID = 'abc' WHERE TimeID = 1",
             "UPDATE tblTime SET Comments = X'00FF00' WHERE TimeID = 2",
             "INSERT INTO tblArchive (TimeID, StartTime, TaskID) VALUES (7, '2020-01-01', 'x')",
             "INSERT INTO tblArchive (TimeID, StartTime, Comments) VALUES (8, '2020-01-01', 'a' || char(0))",
             "INSERT INTO tblArchive (TimeID, StartTime, Workstation) "
             "VALUES (9, '2020-01-01', 'twenty-one characters')",
             "INSERT INTO tblArchive (TimeID, StartTime) VALUES ('y', '2020-01-01')",
             "INSERT INTO tblArchive (TimeID, StartTime) VALUES (10, '2020-01-01')",
         })
        file.Run(spoiler);
    // Time 1 holds text for a task number and time 2 bytes for its comments, so only 3 leaves.
    ArchiveTimes(gDatabasePath, Day("2026-12-16"));
    EXPECT_EQ(Places(), "1 2 / 3 7 8 9 10 y");
    RestoreTimes(gDatabasePath, Day("2000-01-01"));
    // Row 10 names no employee, project or task and comes back all the same: a part holds a time
    // in the archive when it is named but gone, not when it is Null.
    EXPECT_EQ(Places(), "1 2 3 10 / 7 8 9 y");
}

// The times that stayed are bad data, not a fault: named in the log, which names every one.
TEST_F(Archive, TheTimesThatStayBehindAreNamed)
{
    CarelessWriter file(gDatabasePath);
    for (const char* spoiler : {
             "UPDATE tblTime SET Workstation = 'twenty-five characters..' WHERE TimeID = 1",
             "INSERT INTO tblTime (TimeID, StartTime) VALUES (9223372036854775807, '2026-01-01 09:00:00')",
             "INSERT INTO tblArchive (TimeID, StartTime, TaskID) VALUES (7, '2020-01-01 09:00:00', 'x')",
             "INSERT INTO tblArchive (TimeID, StartTime, EmployeeID) VALUES (8, '2020-01-01 09:00:00', 9)",
             "INSERT INTO tblArchive (TimeID, StartTime) VALUES (3, '2020-01-01 09:00:00')",
             // Named as stored, and one that no date reaches
             "INSERT INTO tblArchive (TimeID, StartTime) VALUES ('abc', '2020-01-01 09:00:00')",
             "INSERT INTO tblArchive (TimeID, StartTime) VALUES (11, 'hello')",
         })
        file.Run(spoiler);
    ASSERT_TRUE(Start());

    Archives("12/15/2026", "Archive completed successfully.\r\rSome times hold a value that the archive "
                           "cannot hold, or a number that an archived time has, and are still among the "
                           "recorded times. The log names them.");
    // Time 3 is still here because it starts on the 16th, past the chosen day, so the log does not
    // count it among those held back.
    EXPECT_EQ(Places(), "1 3 9223372036854775807 / 2 3 7 8 11 abc");
    EXPECT_THAT(TakeLog().toStdString(),
                testing::StartsWith("13,\"These times hold a value that the archive cannot hold, or a number "
                                    "that an archived time has, and were not archived: tblTime 1 and "
                                    "9223372036854775807\",\"frmMain\","));

    // The archived 3 finds its number taken by a recorded time.
    Restores("1/1/2000", "Restoration completed successfully.\r\rSome archived times hold a value that "
                         "their field cannot hold, or a number that a recorded time has, or belong to an "
                         "employee, project or task that is gone, and are still in the archive. The log "
                         "names them.");
    EXPECT_EQ(Places(), "1 2 3 9223372036854775807 / 3 7 8 11 abc");
    EXPECT_THAT(TakeLog().toStdString(),
                testing::HasSubstr("and were not restored: tblArchive 3, 7, 8, 11 and abc\""));
}

TEST_F(Archive, AFailureHalfwayMovesNothing)
{
    // The trigger makes the delete from tblTime fail, and Places then shows that no copy was left
    // in the archive.
    Connection(gDatabasePath)
        .Run("CREATE TRIGGER Stuck BEFORE DELETE ON tblTime BEGIN SELECT raise(ABORT, 'stuck'); END");
    ASSERT_TRUE(Start());
    user.Enters(kArchivePrompt, "12/15/2026");
    user.ReadsErrorNotice();
    Menu("mnuFileArchive");
    EXPECT_TRUE(TakeLog().contains("frmMain"));
    EXPECT_EQ(Places(), "1 2 3 / ");
}

} // namespace
} // namespace tarn
