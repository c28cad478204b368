/*
 * Copies the open database by backup and by export, onto new and existing files, and compares the
 * contents of both. Interrupted runs are played in a forked process that is killed at 90 percent,
 * when the draft is written but the target still has its old contents. The next backup or the next
 * start of the program must then cope with the draft, the claim or the journal left behind.
 */
#include "maintenance/Backup.h"

#include "Firm.h"
#include "maintenance/FolderList.h"
#include "support/OtherUser.h"

#include <QComboBox>
#include <QtTest/qtestmouse.h>

#include <gmock/gmock.h>

namespace tarn {
namespace {

using Backup = Firm;
using Export = Firm;
using testing::HasSubstr;

QString ReplaceQuestion(const QString& path)
{
    return "The file: " + path + " already exists.  Do you wish to replace it?";
}

// Runs the work in another process, which ends it with SIGKILL.
void Crash(const std::function<void()>& work)
{
    const pid_t process = fork();
    // A child that gets this far was not killed: it exits normally and the check for a signal
    // fails in the parent. _exit keeps it from running the exit handlers it inherited.
    if (process == 0)
        _exit(ErrorOf(work).Number() != 0);
    int status = 0;
    waitpid(process, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
}

// A backup in another process that has written its draft and waits there until it is killed.
OtherProcess WaitingBackup(const QString& target)
{
    return OtherProcess([&target](const OtherProcess::Pause& pause) {
        BackUpDatabase(gDatabasePath, target, [&](int percent) {
            if (percent == 90)
                pause(0);
        });
    });
}

TEST_F(Backup, IsAFullWorkingDatabase)
{
    // Number 3 has been given but is gone from the table. The copy must remember it and go on with
    // 4.
    Sql("DELETE FROM tblTime WHERE TimeID = 3");
    // Quotes and a question mark have a meaning in SQL or in a URI; the path must be taken
    // literally.
    const QString target = Folder() + "/Zoë's \"old\" copy?.trd";
    ASSERT_TRUE(Start());
    user.Picks(target);
    user.Reads("Backup completed successfully.");
    Menu("mnuToolsBackup");

    EXPECT_EQ(user.lastRequest.title, "Backup to...");
    EXPECT_FALSE(IsShown("pnlProgress"));
    EXPECT_EQ(Contents(target), Contents(gDatabasePath));
    Database copy = Database::Open(target);
    EXPECT_EQ(Structure(copy).Relations(), Structure(OpenDatabase()).Relations());
    EXPECT_EQ(Structure(copy).Table("tblTime"), Structure(OpenDatabase()).Table("tblTime"));
    EXPECT_ERROR(copy.ExecuteStrict("INSERT INTO tblTask (TaskDescription) VALUES ('')"), RuleBroken);
    copy.ExecuteStrict("INSERT INTO tblTime (TaskID) VALUES (1)");
    EXPECT_EQ(copy.LastAutoNumber(), 4);

    // Cancelling a second backup is enough to see that the dialog starts from the last target.
    user.Picks({});
    Menu("mnuToolsBackup");
    EXPECT_EQ(user.lastRequest.start, target);
}

TEST_F(Backup, RefusesTheOpenDatabaseUnderAnyName)
{
    ASSERT_TRUE(QFile::link(gDatabasePath, "soft") && QFile::link(Folder(), "here"));
    // Unlike the symbolic links, a hard link does not resolve to the original's path, so only the
    // file's identity on disk gives it away.
    ASSERT_EQ(link("tarn.trd", "hard"), 0);
    ASSERT_TRUE(Start());
    for (const char* name : {"/tarn.trd", "/./here/tarn.trd", "/soft", "/hard"}) {
        user.Picks(Folder() + name);
        user.Reads("You cannot backup to the source location.");
        Menu("mnuToolsBackup");
        EXPECT_ERROR(BackUpDatabase(gDatabasePath, Folder() + name), InvalidArgument);
    }
}

TEST_F(Backup, ReplacesAFileOnlyWhenToldToAndOnlyByAWholeCopy)
{
    QDir().mkdir("safe");
    const QString target = Folder() + "/safe/tarn.trd";
    WriteFile(target, "last week");
    ASSERT_TRUE(Start());
    // The outcome queues what follows the question, so it has to run before the menu opens.
    const auto backUp = [&](Answer answer, const std::function<void()>& outcome) {
        user.Picks(target);
        user.Answers(ReplaceQuestion(target), answer);
        outcome();
        Menu("mnuToolsBackup");
    };

    backUp(Answer::No, [] {});
    EXPECT_EQ(user.lastPreselected, Answer::No);

    // The folder stays writable, so a rename could still replace the file. The refusal must come
    // from the file's own permissions.
    QFile::setPermissions(target, QFile::ReadOwner);
    backUp(Answer::Yes, [&] {
        user.Reads("The file '" + target +
                   "' is read-only.\r\rNothing has been changed.  Ask for write access to the file and its "
                   "folder, or choose another file.");
    });
    EXPECT_THAT(TakeLog().toStdString(), HasSubstr("read-only.\",\"frmMain\""));

    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    // With the source damaged the copy fails midway, and neither the target nor its folder may
    // show a trace of it.
    Spoil(gDatabasePath, "tblPayment");
    backUp(Answer::Yes, [&] { user.Reads(user.DataFileDamaged()); });
    EXPECT_THAT(TakeLog().toStdString(), HasSubstr("damaged.\",\"libTarnwick\""));
    EXPECT_FALSE(IsShown("pnlProgress"));
    EXPECT_EQ(ReadFile(target), "last week");
    EXPECT_EQ(FilesIn("safe"), QStringList{"tarn.trd"});
}

TEST_F(Backup, DoesNotReplaceADatabaseThatIsInUse)
{
    // A direct call asks nobody before it replaces a file, so the other user alone stops the
    // second run.
    BackUpDatabase(gDatabasePath, "other.trd");
    const OtherUser other("other.trd");
    EXPECT_ERROR(BackUpDatabase(gDatabasePath, "other.trd"), FileInUse);
}

TEST_F(Backup, WhatACrashLeavesBehindDoesNoHarm)
{
    BackUpDatabase(gDatabasePath, "copy");
    const QString first = Contents("copy");
    const QStringList files = FilesIn();
    // The source now differs from the first copy, so a target that was replaced too early would
    // show.
    Sql("DELETE FROM tblTime");

    Crash(
        [] { BackUpDatabase(gDatabasePath, "copy", [](int percent) { percent == 90 && raise(SIGKILL); }); });
    EXPECT_EQ(Contents("copy"), first);

    // A journal that would bring the old file's pages into the new one.
    for (const bool fileRemains : {true, false}) {
        Crash([] {
            Connection writer("copy");
            // With so small a cache the large transaction spills into the file before it is
            // committed, and the kill leaves half-written pages together with the journal that
            // would undo them.
            writer.Run("PRAGMA cache_size = 1");
            writer.Begin(true);
            writer.Run("UPDATE tblClient SET Notes = 'half done'");
            writer.Run("CREATE TABLE Ballast AS SELECT zeroblob(1000000)");
            raise(SIGKILL);
        });
        ASSERT_TRUE(QFile::exists("copy-journal"));
        // In the second round the journal lies there alone, waiting for any file that takes the
        // name.
        if (!fileRemains)
            QFile::remove("copy");
        Sql("UPDATE tblClient SET ClientName = ClientName & '+'");

        BackUpDatabase(gDatabasePath, "copy");
        EXPECT_EQ(Contents("copy"), Contents(gDatabasePath));
        EXPECT_EQ(FilesIn(), files);
    }
}

TEST_F(Backup, ClearsAwayTheDraftsOfEndedRunsButNotOfOneStillAtWork)
{
    // Only a target that is already there keeps a second run out.
    const auto drafts = [] { return FilesIn().filter(".draft"); };

    OtherProcess atWork = WaitingBackup("copy");
    const QStringList itsDraft = drafts();
    ASSERT_EQ(itsDraft.size(), 2) << itsDraft.join(' ').toStdString(); // the draft and its claim
    Crash(
        [] { BackUpDatabase(gDatabasePath, "copy", [](int percent) { percent == 90 && raise(SIGKILL); }); });
    Crash(
        [] { BackUpDatabase(gDatabasePath, "other", [](int percent) { percent == 90 && raise(SIGKILL); }); });
    WriteFile(".copy.draft7", "from a run that claimed nothing");
    WriteFile(".copy.draft7-journal", "");
    WriteFile(".copy.draft", "not a draft of ours");
    const QStringList ofOther = FilesIn().filter(".other.draft");
    // Three runs left a draft and a claim each, which makes 6, and the planted files bring it to
    // 9.
    ASSERT_EQ(drafts().size(), 9);

    BackUpDatabase(gDatabasePath, "copy");
    // A backup clears the drafts of its own target only, and there spares the run still at work
    // and the name without a number.
    EXPECT_THAT(drafts(),
                testing::UnorderedElementsAreArray(itsDraft + ofOther + QStringList{".copy.draft"}));

    // With its process gone the claim no longer protects the draft, and the program's start clears
    // the drafts of both targets.
    atWork.Kill();
    ASSERT_TRUE(Start());
    EXPECT_EQ(drafts(), QStringList{".copy.draft"});
    EXPECT_TRUE(FilesIn().contains("copy"));
    EXPECT_EQ(Contents("copy"), Contents(gDatabasePath));
}

TEST_F(Export, WritesIntoTheOpenFolderAndStaysUntilItHasSucceeded)
{
    QDir().mkdir("déjà vu");
    const QString target = Folder() + "/déjà vu/tarn.trd";
    WriteFile(target, "last week");
    ASSERT_TRUE(Start());
    user.WorksIn("frmExport", [&] {
        Focus("dirExport");
        Press(Qt::Key_Down); // highlighted, but not open
        user.Reads("You cannot export to the source location.");
        // The export goes into the open folder, still the source's own, whatever is highlighted.
        Press(Qt::Key_Return);

        // Space opens the highlighted folder, so the question now names the file in there.
        Press(Qt::Key_Space);
        user.Answers(ReplaceQuestion(target), Answer::No);
        Click("cmdExport(0)");
        EXPECT_EQ(ReadFile(target), "last week");

        user.Answers(ReplaceQuestion(target), Answer::Yes);
        user.Reads("Export completed successfully.");
        Click("cmdExport(0)");
    });
    Menu("mnuFileExport");
    EXPECT_EQ(Contents(target), Contents(gDatabasePath));
}

TEST_F(Export, SurvivesAFolderOrADriveThatHasGone)
{
    QDir().mkdir("stick");
    ASSERT_TRUE(Start());
    user.WorksIn("frmExport", [&] {
        auto& folders = Get<FolderList>("dirExport");
        const QPoint stick = folders.visualItemRect(folders.currentItem()->child(0)).center();
        QTest::mouseDClick(folders.viewport(), Qt::LeftButton, {}, stick);
        QDir().rmdir("stick");
        user.ReadsErrorNotice();
        user.Reads("Export failed!");
        Click("cmdExport(0)");
        EXPECT_THAT(TakeLog().toStdString(), HasSubstr("libTarnwick"));

        const QString drive = Text("drvExport");
        Get<QComboBox>("drvExport").addItem(Folder() + "/unplugged");
        user.Reads("Device unavailable");
        Choose("drvExport", Folder() + "/unplugged");
        // The choice springs back to the drive before it, and the folder list keeps its path.
        EXPECT_EQ(Text("drvExport"), drive);
        EXPECT_EQ(folders.Path(), Folder() + "/stick");
        Press(Qt::Key_Escape);
    });
    Menu("mnuFileExport");
}

} // namespace
} // namespace tarn
