/*
 * Repairs a data file, mostly through the menu of a running program and in two tests by calling
 * RepairDatabase directly, and compares what the file holds before and after. Expected questions
 * and messages are told to user before Menu is called, and Settle then lets the new loading of the
 * main window finish. A refused repair must leave the file as it was, and the main window is
 * loaded again all the same.
 */
#include "maintenance/Repair.h"

#include "Firm.h"
#include "app/frmMain.h"
#include "core/Settings.h"
#include "platform/db/Environment.h"
#include "support/OtherUser.h"
#include "support/Reader.h"

#include <QPointer>
#include <QScopedValueRollback>

namespace tarn {
namespace {

const QString kQuestion =
    "This action requires that no other users are currently in the database.\rDo you wish to continue?";

class Repair : public Firm {
protected:
    // Checks that the main window was loaded anew and is all that is left.
    void Repairs(const QString& failure = {})
    {
        // A QPointer turns null when its object is destroyed, so it tells a window loaded anew
        // from the old one merely shown again.
        const QPointer<frmMain> before = &Window();
        user.Answers(kQuestion, Answer::Yes);
        // A failure is one more message to read; the window is replaced then too, so the checks
        // below hold for both cases.
        if (!failure.isEmpty())
            user.Reads(failure);
        Menu("mnuToolsRepair");
        Settle();
        EXPECT_TRUE(before.isNull());
        EXPECT_TRUE(Window().isVisible());
        EXPECT_EQ(FindNamed("frmRepair"), nullptr);
        EXPECT_FALSE(ended);
        Activate(&Window());
    }
};

TEST_F(Repair, CompactsTheFileAndKeepsItsContentsAndPermissions)
{
    // Dropping the table frees its pages but leaves them in the file, which stays above 1,000,000
    // bytes until it is compacted.
    Connection(gDatabasePath).Run("CREATE TABLE Ballast AS SELECT zeroblob(1000000)");
    Connection(gDatabasePath).Run("DROP TABLE Ballast");
    QFile::setPermissions(gDatabasePath, QFile::ReadOwner | QFile::WriteOwner | QFile::WriteGroup);
    // Read back rather than taken from the flags just set, since Qt may report more of them, such
    // as those of the current user.
    const QFile::Permissions permissions = QFile::permissions(gDatabasePath);
    ASSERT_TRUE(Start());
    const QString contents = Contents(gDatabasePath);
    const QStringList files = FilesIn();

    user.Answers(kQuestion, Answer::No);
    Menu("mnuToolsRepair");
    EXPECT_GT(QFileInfo(gDatabasePath).size(), 1000000);

    Repairs();
    EXPECT_LT(QFileInfo(gDatabasePath).size(), 1000000);
    EXPECT_EQ(Contents(gDatabasePath), contents);
    EXPECT_EQ(QFile::permissions(gDatabasePath), permissions);
    EXPECT_EQ(FilesIn(), files);
}

TEST_F(Repair, ARunningTimingGoesOn)
{
    ASSERT_TRUE(Start());
    StartTiming("Not yet in the list");
    // A timing begun again by the repair would start at 10:15 or later instead of 10:00.
    clock.Advance(std::chrono::minutes(15));
    Repairs();
    EXPECT_EQ(StopTiming(), "2026-12-16 10:00:00|2026-12-16 10:45:00|3|2|2|Not yet in the list");
}

TEST_F(Repair, TheMainWindowComesBackWhereItWas)
{
    ASSERT_TRUE(Start());
    Window().move(193, 178);
    const QRect place = Window().geometry();
    // A window frame counted in saving but not in restoring would shift the window a little each
    // time, so several rounds are made.
    for (int repair = 0; repair < 3; ++repair) {
        Repairs();
        EXPECT_EQ(Window().geometry(), place);
    }
}

TEST_F(Repair, RebuildsIndexesThatCannotEvenBeRead)
{
    // Number 3 has been given out and must not come back: the row added after the repair gets 4.
    Sql("DELETE FROM tblTime WHERE TimeID = 3");
    const QString contents = Contents(gDatabasePath);
    const TableDef times = Structure(OpenDatabase()).Table("tblTime");
    Spoil(gDatabasePath, "tblTime.ByStart");
    // SQLite makes such an index itself for a UNIQUE or PRIMARY KEY constraint, and no statement
    // can drop or create it by name.
    Spoil(gDatabasePath, "sqlite_autoindex_tblProject_1");

    RepairDatabase(gDatabasePath);
    EXPECT_TRUE(OpenDatabase().PassesIntegrityCheck());
    EXPECT_EQ(Contents(gDatabasePath), contents);
    EXPECT_EQ(Structure(OpenDatabase()).Table("tblTime"), times);
    AddTime("2026-12-16 09:00", "2026-12-16 10:00");
    EXPECT_EQ(Column("SELECT TimeID FROM tblTime"), "1 2 4");
}

TEST_F(Repair, CanBeReachedAfterAStartThatFoundDamage)
{
    const QByteArray sound = ReadFile(gDatabasePath);
    for (const char* table : {"tblVersion", "tblSecurity"}) {
        WriteFile(gDatabasePath, sound);
        Spoil(gDatabasePath, table);
        const QByteArray spoilt = ReadFile(gDatabasePath);
        const QString damaged = "The file '" + gDatabasePath + "' is damaged.";
        user.LeavesDataFile(damaged, true);
        ASSERT_TRUE(Start()) << table;

        user.Answers(kQuestion, Answer::Yes);
        user.Reads("The database is damaged.");
        // The failed repair is followed by another loading, which meets the same damage and tells
        // it again.
        user.LeavesDataFile(damaged, true);
        Menu("mnuToolsRepair");
        Settle();
        EXPECT_EQ(TakeLog().count(u'\n'), 2); // one for each loading
        EXPECT_EQ(ReadFile(gDatabasePath), spoilt);
        EXPECT_EQ(FilesIn().filter("tdb"), QStringList());
    }
}

TEST_F(Repair, LeavesAFileOfAnotherProgramAlone)
{
    Database::Create("foreign.db");
    Connection("foreign.db").Run("CREATE TABLE Letters (Body TEXT)");
    const QByteArray foreign = ReadFile("foreign.db");
    WriteFile(gDatabasePath, foreign);
    const QString refusal = "The file '" + gDatabasePath + "' is not a Tarnwick database.";
    user.LeavesDataFile(refusal);
    ASSERT_TRUE(Start());
    // Taking the log here clears away the first loading, so that the count below covers only what
    // follows.
    EXPECT_TRUE(TakeLog().contains(refusal));

    user.Answers(kQuestion, Answer::Yes);
    user.Reads(refusal);
    user.LeavesDataFile(refusal);
    Menu("mnuToolsRepair");
    Settle();
    EXPECT_EQ(TakeLog().count(refusal), 1); // from the loading after it
    EXPECT_EQ(ReadFile(gDatabasePath), foreign);
    EXPECT_EQ(FilesIn().filter("tdb"), QStringList());
}

TEST_F(Repair, AnotherUserOrALeftoverWorkFileStopsIt)
{
    ASSERT_TRUE(Start());
    const QByteArray before = ReadFile(gDatabasePath);
    {
        // Gone before the second repair, which is to fail for the work file alone.
        const OtherUser other(gDatabasePath);
        Repairs(
            "The file '" + gDatabasePath +
            "' is in use by another user.\r\rNothing has been changed.  Ask the others who have it open to "
            "close Tarnwick, then try again.");
    }
    WriteFile("tarn.tdb", "keep me");
    Repairs("The file '" + Folder() + "/tarn.tdb' already exists.");
    EXPECT_EQ(ReadFile("tarn.tdb"), "keep me");
    EXPECT_EQ(ReadFile(gDatabasePath), before);
}

TEST_F(Repair, AnotherWorkstationsLongWriteIsToldWithWhatToDoAndChangesNothing)
{
    // Without a wait the lock is reported at once; the old value comes back when the test ends.
    const QScopedValueRollback impatient(gSqlEnvironment.lockWaitMilliseconds, 0);
    ASSERT_TRUE(Start());
    const QString before = Contents(gDatabasePath);
    const QStringList files = FilesIn();
    Connection other(gDatabasePath);
    // Takes the write lock at once but changes no data, so the contents can be compared
    // afterwards.
    other.Run("BEGIN EXCLUSIVE");
    user.Answers(kQuestion, Answer::Yes);
    user.Reads(user.DataFileLocked());
    // The loading after it meets the same write, which then ends.
    user.Answers("The file '" + gDatabasePath +
                     "' is in use: another workstation is writing to it.\r\rWait a moment for it to finish.  "
                     "Do you wish to try again?",
                 Answer::Yes, [&] { other.Run("ROLLBACK"); });
    Menu("mnuToolsRepair");
    Settle();
    EXPECT_TRUE(Window().isVisible());
    EXPECT_TRUE(IsEnabled("mnuViewTab(3)"));
    EXPECT_TRUE(TakeLog().contains("3218,"));
    EXPECT_EQ(Contents(gDatabasePath), before);
    EXPECT_EQ(FilesIn(), files);
}

TEST_F(Repair, AFileThatMayOnlyBeReadIsToldWithWhatToDo)
{
    const QString shared = MoveDataFileToShared();
    const QString before = Contents(shared + u'/' + kDatabaseName);
    {
        const Reader reader(shared);
        ASSERT_TRUE(Start());
        Repairs(user.DataFileReadOnly());
        EXPECT_TRUE(CloseWindow());
    }
    EXPECT_EQ(Contents(gDatabasePath), before);
}

TEST_F(Repair, ALinkToTheDatabaseStaysALink)
{
    ASSERT_TRUE(QFile::link(gDatabasePath, "link.trd"));
    // A new file put in place under the given path would replace the link by a plain file.
    RepairDatabase("link.trd");
    EXPECT_TRUE(QFileInfo("link.trd").isSymLink());
}

} // namespace
} // namespace tarn
