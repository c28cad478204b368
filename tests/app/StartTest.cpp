/*
 * Starts the program on a data file that has been removed, replaced, damaged, locked or withheld,
 * or beside another instance, and checks what the user is told, what the window still offers and
 * what is left on disk. The answers to the expected messages are handed to user in the order the
 * messages will come, before the Start() that raises them. Start() tells whether the program came
 * up: an unusable data file still gives a window, but one without data, while a missing template
 * or a refused second instance gives none.
 */
#include "app/frmMain.h"
#include "core/Settings.h"
#include "core/libRegistry.h"
#include "platform/db/Database.h"
#include "platform/db/Environment.h"
#include "platform/db/engine/Connection.h"
#include "platform/desktop/SingleInstance.h"
#include "support/Reader.h"
#include "support/window/RunningProgram.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>

#include <sys/stat.h>

namespace tarn {
namespace {

using Starting = RunningProgram;

// A window without data: no splash or wait cursor is left, no tab opens, and only the Tools reach a file.
void ExpectOnlyTheToolsReachable(RunningProgram& program)
{
    EXPECT_EQ(FindNamed("frmAbout"), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The request for Clients must have no effect, so Timer is still current afterwards. The
    // disabled menu item below would not show this, since GoTo might reach the tab another way.
    program.GoTo(Tab::Clients);
    EXPECT_EQ(program.Window().CurrentTab(), Tab::Timer);
    EXPECT_FALSE(IsEnabled("mnuViewTab(3)"));
    EXPECT_TRUE(IsEnabled("mnuTools") && IsEnabled("mnuToolsRepair") && IsEnabled("mnuToolsOptions"));
}

TEST_F(Starting, SeedsTheWorkingFolderWhenTheDataFolderHoldsNoDatabase)
{
    // Neither place may offer a database here: the working folder's file is removed and the data
    // folder is pointed at one that does not exist. The start must then make a database in the
    // working folder.
    QFile::remove(gDatabasePath);
    SetDataDir(Folder() + "/gone");
    user.Reads("Cannot find specified datafile.  Using default location.");
    ASSERT_TRUE(Start());

    EXPECT_EQ(DataDir(), Folder());
    // A version in tblVersion shows that the new file was filled and not merely created, and
    // DataDir() above shows that the start dropped the missing folder.
    EXPECT_EQ(Rows("SELECT Version FROM tblVersion"), QStringList{"Version 2.88"});
    EXPECT_EQ(FindNamed("frmAbout"), nullptr);
    Menu("mnuFileExit");
    EXPECT_TRUE(ended);
}

TEST_F(Starting, UsesTheWorkingFoldersDatabaseWhenTheDataFolderIsGone)
{
    // The firm goes into the working folder's file before the data folder is pointed away. Finding
    // Acme after the start proves that this file was opened and that no fresh one was put over it.
    AddSmallFirm();
    SetDataDir(Folder() + "/gone");
    user.Reads("Cannot find specified datafile.  Using default location.");
    ASSERT_TRUE(Start());
    EXPECT_EQ(Rows("SELECT ClientName FROM tblClient WHERE ClientID = 2"), QStringList{"Acme"});
}

TEST_F(Starting, EndsWithoutADatabaseOrATemplate)
{
    // Other tests need the template beside this executable, so a copy of it runs this test elsewhere.
    if (QFile::exists(QApplication::applicationDirPath() + u'/' + kTemplateName)) {
        // In the child process the template is not beside the executable, so the condition above
        // is false there and the child goes on to the checks below.
        const QString copy = gAppPath + "alone";
        ASSERT_TRUE(QFile::copy(QApplication::applicationFilePath(), copy));
        // The filter limits the child to this one test; the asterisk before the dot stands for the
        // suite's name.
        const QString name = testing::UnitTest::GetInstance()->current_test_info()->name();
        // The child's exit code is 0 only if its checks pass. A child that crashes or cannot be
        // started gives a negative number, so that fails here too.
        EXPECT_EQ(QProcess::execute(copy, {"--gtest_brief=1", "--gtest_filter=*." + name}), 0);
        return;
    }
    // The fallback to the working folder is told first, and only when that has nothing either does
    // the program give up.
    user.Reads("Cannot find specified datafile.  Using default location.");
    user.Reads("Cannot find default database or backup.  Exiting application.");
    EXPECT_FALSE(Start());
    // SQLite by default creates a file that it is asked to open, so this also catches a start that
    // tries the path before it gives up.
    EXPECT_FALSE(QFile::exists(gDatabasePath));
    EXPECT_EQ(FindNamed("frmMain"), nullptr);
}

// Another program emptied tblVersion, so no upgrade can know what the file holds.
TEST_F(Starting, AFileThatDoesNotSayItsVersionIsToldPlainlyAndLeftAloneAndOnlyTheToolsCanBeReached)
{
    Sql("DELETE FROM tblVersion");
    // Read after the DELETE, since the bytes to keep are those that the start finds.
    const QByteArray content = ReadFile(gDatabasePath);
    user.LeavesDataFile(
        "The file '" + gDatabasePath +
            "' does not say which version of Tarnwick it was made for: its table tblVersion is "
            "empty.",
        false);
    ASSERT_TRUE(Start());
    EXPECT_EQ(TakeLog().count("\"frmMain\""), 1);
    ExpectOnlyTheToolsReachable(*this);
    EXPECT_TRUE(CloseWindow());
    EXPECT_EQ(ReadFile(gDatabasePath), content);
}

// Whatever lies in the data file's place is named with the reason, and stays as it was; opening a pipe as a
// database would wait on it for good.
TEST_F(Starting, ADataFileThatCannotBeUsedIsNamedWithTheReasonAndLeftAsItIs)
{
    const QByteArray whole = ReadFile(gDatabasePath);
    // SQLite counts pages from 1, so the page with number n starts at byte (n - 1) * 4096 if pages
    // are 4096 bytes long: page 3 starts at 8192. The connection is a temporary and is gone before
    // the file is replaced.
    const qint64 versionPage =
        Connection(gDatabasePath).Number("SELECT rootpage FROM sqlite_schema WHERE name = 'tblVersion'");
    Database::Create("tableless.db");
    Database::Create("foreign.db");
    Connection("foreign.db").Run("CREATE TABLE Letters (Body)");
    const QString file = "The file '" + gDatabasePath + "'";
    const QString notADatabase = file + " is not a database.";
    const QString notOurs = file + " is not a Tarnwick database.";
    const QString damaged = file + " is damaged.";
    // Gives back a function that holds its own copy of the bytes, so nothing is written until the
    // loop below calls make() for that case.
    const auto writes = [](QByteArray content) { return [content] { WriteFile(gDatabasePath, content); }; };
    QByteArray garbled = whole;
    // Overwrites exactly one page with as many bytes, so the file keeps its length and its header
    // on page 1. It still looks like a database, and the damage shows only when tblVersion's own
    // page is read.
    garbled.replace((versionPage - 1) * 4096, 4096, QByteArray(4096, 'x'));
    struct Case {
        const char* what;
        std::function<void()> make;
        QString reason;
    };
    // The order is free, as the loop clears the place before it fills it. SQLite itself takes a
    // file of no bytes for an empty database, so the reason expected for the empty file needs a
    // check beyond opening it. The cut file keeps its header but lacks pages that the header
    // counts.
    const Case cases[] = {
        {"a letter", writes(QByteArray(500, 'a')), notADatabase},
        {"an empty file", writes({}), notADatabase},
        {"a cut file", writes(whole.left(whole.size() / 3)), damaged},
        {"a garbled page", writes(garbled), damaged},
        {"no tables", writes(ReadFile("tableless.db")), notOurs},
        {"another program's", writes(ReadFile("foreign.db")), notOurs},
        {"a folder", [] { QDir().mkdir(gDatabasePath); },
         "'" + gDatabasePath + "' is a folder, not a data file."},
        {"a pipe", [] { mkfifo(QFile::encodeName(gDatabasePath).constData(), 0644); },
         "'" + gDatabasePath + "' is a pipe, not a data file."},
        {"a device", [] { QFile::link("/dev/null", gDatabasePath); },
         "'" + gDatabasePath + "' is a device, not a data file."},
    };
    for (const auto& [what, make, reason] : cases) {
        SCOPED_TRACE(what);
        // QFile::remove takes away files, links and pipes but not a folder, for which rmdir
        // follows. A link to the device goes without touching the device. In the first round this
        // removes the sound database.
        ASSERT_TRUE(QFile::remove(gDatabasePath) || QDir().rmdir(gDatabasePath));
        make();
        const QFileInfo before(gDatabasePath);
        // Only a regular file is read. Reading the pipe would wait for a writer, so for a pipe,
        // folder or device the content counts as empty and the kind is compared instead.
        const QByteArray content = before.isFile() ? ReadFile(gDatabasePath) : QByteArray();
        // The flag is true for the two damaged cases alone, the cut file and the garbled page.
        // Damage is also what brings an offer of repair in the test of a file that cannot be
        // repaired.
        user.LeavesDataFile(reason, reason == damaged);
        ASSERT_TRUE(Start());
        const QString log = TakeLog();
        EXPECT_EQ(log.count("\"frmMain\""), 1);
        EXPECT_EQ(log.count(gDatabasePath), 1) << "the log names the file";
        ExpectOnlyTheToolsReachable(*this);
        // The window must be closed before the next round puts something else in the file's place
        // and starts again.
        EXPECT_TRUE(CloseWindow());
        const QFileInfo after(gDatabasePath);
        EXPECT_EQ(after.isFile() ? ReadFile(gDatabasePath) : QByteArray(), content);
        EXPECT_EQ(after.isDir(), before.isDir());
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        // An unusable file is no reason to fall back to another folder, so the data folder stays
        // as it was.
        EXPECT_EQ(DataDir(), Folder());
    }
}

// A data file that lies there but that this user may not read is named with the reason, not taken for the
// program's fault.
TEST_F(Starting, ADataFileThatThisUserMayNotReadIsNamedWithTheReason)
{
    // The superuser is needed to act as someone else, yet file permissions do not stop the
    // superuser, so the refusal can only be met through the Reader.
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser can read as another user, who may not read a file of this one's";
    const QString shared = MoveDataFileToShared();
    const QString data = shared + u'/' + kDatabaseName;
    const Reader reader(shared);
    reader.Withhold(data);

    const QString reason = "The file '" + data + "' cannot be read: Permission denied.";
    user.LeavesDataFile(reason, false);
    ASSERT_TRUE(Start());
    // The text after the reason pins it to the end of its quoted field, with frmMain as the next
    // one, so a reason with more words behind it would not count.
    EXPECT_EQ(TakeLog().count(reason + "\",\"frmMain\","), 1);
    EXPECT_FALSE(IsEnabled("mnuViewTab(3)"));
    EXPECT_TRUE(CloseWindow());
    EXPECT_EQ(DataDir(), shared);
}

// Options that lie there but that this user may not read would pass for none: the start says why the defaults
// are used. (The values read before stay in this process, so the start goes on with them here.)
TEST_F(Starting, OptionsThatThisUserMayNotReadAreNamedWithTheReason)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser can read as another user, who may not read a file of this one's";
    const QString options = RegKeyFile(kOptionsKey);
    ASSERT_TRUE(QDir().mkdir("elsewhere"));
    const Reader reader(QDir::current().absoluteFilePath("elsewhere"));
    reader.Withhold(options);

    const QString message = "The options in '" + options +
                            "' cannot be used.\rThe file cannot be read: Permission denied.\rTarnwick starts "
                            "with its default options.";
    user.Reads(message);
    ASSERT_TRUE(Start());
    EXPECT_EQ(user.last.sign, Sign::Warning);
    // The message parts its lines with carriage returns, while the log keeps an entry on one line
    // with spaces in their place.
    EXPECT_EQ(TakeLog().count(QString(message).replace(u'\r', u' ')), 1);
    EXPECT_TRUE(CloseWindow());
}

TEST_F(Starting, ASecondInstanceOnlyTellsOfADataFileThatCannotBeUsed)
{
    // Held until the test ends, so the program started below is the second instance.
    const SingleInstance first("tarnwick");
    WriteFile(gDatabasePath, QByteArray(500, 'a'));
    // A second instance is given advice and no question, hence Reads and not Answers: it may not
    // repair or replace a file that the first instance could be using.
    user.Reads("The file '" + gDatabasePath +
               "' is not a database.\r\rChoose another data file in Tools > Options, or restore a backup.");
    ASSERT_TRUE(Start({"Multi"}));
    // Both must be disabled. A first instance would still reach the Tools here.
    EXPECT_FALSE(IsEnabled("mnuViewTab(3)") || IsEnabled("mnuTools"));
    EXPECT_EQ(ReadFile(gDatabasePath), QByteArray(500, 'a'));
    TakeLog();
}

TEST_F(Starting, ABlankDataFileCanBeMadeElsewhereAndAnotherOneChosen)
{
    AddSmallFirm();
    // The copy is made before the letter overwrites the original, so other/tarn.trd holds the firm
    // that the second half of the test opens.
    ASSERT_TRUE(QDir().mkdir("other") && QFile::copy(gDatabasePath, "other/tarn.trd") &&
                QDir().mkdir("blank"));
    const QByteArray letter(500, 'a');
    WriteFile(gDatabasePath, letter);
    const QString offer = user.OfferOfAnother("The file '" + gDatabasePath + "' is not a database.");
    // Three picks are turned down: a wrong name, a folder that does not exist and the unusable
    // file itself. After each refusal the same offer returns, so it is answered four times before
    // the fourth pick is taken.
    user.Answers(offer, Answer::Yes);
    user.Picks(Folder() + "/blank/letter.txt");
    user.Reads("A data file is named tarn.trd.");
    user.Answers(offer, Answer::Yes);
    user.Picks(Folder() + "/missing/tarn.trd");
    user.Reads("Cannot create '" + Folder() + "/missing/tarn.trd': No such file or directory");
    user.Answers(offer, Answer::Yes);
    user.Picks(gDatabasePath);
    user.Reads("That is the data file that cannot be used.");
    user.Answers(offer, Answer::Yes);
    user.Picks(Folder() + "/blank/tarn.trd");
    ASSERT_TRUE(Start());
    EXPECT_TRUE(IsEnabled("mnuViewTab(3)"));
    EXPECT_EQ(DataDir(), Folder() + "/blank");
    // Default Client alone shows that the file is newly made; a copy of the firm would list Acme
    // and Bolt as well.
    EXPECT_EQ(Items("cboTimerClients"), QStringList{"Default Client"});
    EXPECT_TRUE(CloseWindow());
    EXPECT_EQ(TakeLog().count("\"frmMain\""), 1);
    EXPECT_EQ(ReadFile(Folder() + "/tarn.trd"), letter);

    // Spoils the file that the first start made. This time an existing database is picked, which
    // must be opened and not overwritten, as its clients show below.
    WriteFile("blank/tarn.trd", letter);
    user.Answers(user.OfferOfAnother("The file '" + Folder() + "/blank/tarn.trd' is not a database."),
                 Answer::Yes);
    user.Picks(Folder() + "/other/tarn.trd");
    ASSERT_TRUE(Start());
    EXPECT_EQ(DataDir(), Folder() + "/other");
    EXPECT_EQ(Items("cboTimerClients"), (QStringList{"Acme", "Bolt", "Default Client"}));
    TakeLog();
}

TEST_F(Starting, ADamagedDataFileThatCannotBeRepairedIsLeftAsItIs)
{
    const qint64 versionPage =
        Connection(gDatabasePath).Number("SELECT rootpage FROM sqlite_schema WHERE name = 'tblVersion'");
    QByteArray garbled = ReadFile(gDatabasePath);
    garbled.replace((versionPage - 1) * 4096, 4096, QByteArray(4096, 'x'));
    WriteFile(gDatabasePath, garbled);
    const QString damaged = "The file '" + gDatabasePath + "' is damaged.";
    // The offers come in this order: repair first, then, once that has failed, another file.
    // Declining both ways out leaves a window without data and the file byte for byte as it was.
    user.Answers(user.OfferOfRepair(damaged), Answer::Yes);
    user.Reads("The data file '" + gDatabasePath + "' could not be repaired.\rThe database is damaged.");
    user.Answers(user.OfferOfAnother(damaged), Answer::No);
    ASSERT_TRUE(Start());
    EXPECT_FALSE(IsEnabled("mnuViewTab(3)"));
    EXPECT_EQ(ReadFile(gDatabasePath), garbled);
    EXPECT_EQ(TakeLog().count(u'\n'), 2); // the start's and the repair's
}

// Another workstation holds the file for a long write, such as an archive.
TEST_F(Starting, ALockedDataFileIsToldAndTriedAgainOnRequest)
{
    AddSmallFirm();
    // With no waiting time a locked file is reported at once, and the former value returns when
    // the test ends.
    const QScopedValueRollback impatient(gSqlEnvironment.lockWaitMilliseconds, 0);
    Connection other(gDatabasePath);
    // An exclusive transaction keeps out other writers and, unless the database uses write-ahead
    // logging, readers too.
    other.Run("BEGIN EXCLUSIVE");
    const QString locked =
        "The file '" + gDatabasePath +
        "' is in use: another workstation is writing to it.\r\rWait a moment for it to finish.  "
        "Do you wish to try again?";
    user.Answers(locked, Answer::No);
    ASSERT_TRUE(Start());
    EXPECT_FALSE(IsEnabled("mnuViewTab(3)"));
    EXPECT_TRUE(CloseWindow());

    user.Answers(locked, Answer::Yes);
    // The first Yes tries again while the lock is held and so meets the same question. This second
    // one releases the lock as it is answered, and the next try succeeds.
    user.Answers(locked, Answer::Yes, [&] { other.Run("ROLLBACK"); });
    ASSERT_TRUE(Start());
    EXPECT_TRUE(IsEnabled("mnuViewTab(3)"));
    EXPECT_EQ(Items("cboTimerClients"), (QStringList{"Acme", "Bolt", "Default Client"}));
    // Three refused tries are logged: one in the first start and two in the second.
    EXPECT_EQ(TakeLog().count("3218,"), 3);
}

TEST_F(Starting, ASecondStartIsRefusedUnlessItSaysMulti)
{
    const SingleInstance first("tarnwick");
    // The spy must listen before the second start, which sends its summons during Start().
    QSignalSpy summons(&first, &SingleInstance::Summoned);
    user.Reads("Tarnwick is already running.");
    EXPECT_FALSE(Start({"/E2"}));
    // The signal may have come already while Start() ran, and wait() would then time out waiting
    // for another, so the spy's list is looked at first.
    EXPECT_TRUE(!summons.isEmpty() || summons.wait());

    desktop.onNetwork = true; // of which only a first instance warns
    // The odd capitals check that the switch is recognised whatever its case. No message is queued
    // for the network path, so a warning would be unexpected here.
    ASSERT_TRUE(Start({"/E2", "mULTI"}));
    EXPECT_FALSE(IsEnabled("mnuTools") || IsEnabled("mnuToolsInTray"));
}

TEST_F(Starting, MultiAloneIsAFirstInstanceWhichASecondStartBringsBack)
{
    ASSERT_TRUE(Start({"Multi"}));
    // The switch alone does not make a second instance: with no other one running, the program
    // behaves as the first.
    EXPECT_FALSE(gMultiInstance);

    // This desktop has no tray, so the window must stay within reach.
    Press(Qt::CTRL | Qt::Key_T);
    EXPECT_TRUE(Window().isVisible() && Window().isMinimized());

    // This temporary object finds the name taken by the running program and summons it. Settle()
    // lets the program handle the summons before the window is looked at.
    SingleInstance("tarnwick").SummonOther();
    Settle();
    EXPECT_FALSE(Window().isMinimized());
}

TEST_F(Starting, ANetworkFolderIsWarnedOfAndCannotPrint)
{
    desktop.onNetwork = true;
    user.Reads("Tarnwick 2000 was designed for a local installation.\rAs this instance of Tarnwick 2000 is "
               "running from a network path, all reporting functionality will be disabled.");
    ASSERT_TRUE(Start());
    for (const Tab tab : {Tab::Invoices, Tab::Reports}) {
        GoTo(tab);
        // None of the three may be enabled on either tab, since one enabled control makes the
        // whole condition true.
        EXPECT_FALSE(IsEnabled("Preview") || IsEnabled("Print") || IsEnabled("mnuRecordAutoInvoice"));
    }
}

} // namespace
} // namespace tarn
