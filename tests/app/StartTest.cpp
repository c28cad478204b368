#include "app/frmMain.h"
#include "core/Settings.h"
#include "platform/db/Database.h"
#include "platform/desktop/SingleInstance.h"
#include "support/window/RunningProgram.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>

#include <sys/stat.h>

namespace tarn {
namespace {

using Starting = RunningProgram;

TEST_F(Starting, SeedsTheWorkingFolderWhenTheDataFolderHoldsNoDatabase)
{
    QFile::remove(gDatabasePath);
    SetDataDir(Folder() + "/gone");
    user.Reads("Cannot find specified datafile.  Using default location.");
    ASSERT_TRUE(Start());

    EXPECT_EQ(DataDir(), Folder());
    EXPECT_EQ(Rows("SELECT Version FROM tblVersion"), QStringList{"Version 2.88"});
    EXPECT_EQ(FindNamed("frmAbout"), nullptr);
    Menu("mnuFileExit");
    EXPECT_TRUE(ended);
}

TEST_F(Starting, UsesTheWorkingFoldersDatabaseWhenTheDataFolderIsGone)
{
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
        const QString copy = gAppPath + "alone";
        ASSERT_TRUE(QFile::copy(QApplication::applicationFilePath(), copy));
        const QString name = testing::UnitTest::GetInstance()->current_test_info()->name();
        EXPECT_EQ(QProcess::execute(copy, {"--gtest_brief=1", "--gtest_filter=*." + name}), 0);
        return;
    }
    user.Reads("Cannot find specified datafile.  Using default location.");
    user.Reads("Cannot find default database or backup.  Exiting application.");
    EXPECT_FALSE(Start());
    EXPECT_FALSE(QFile::exists(gDatabasePath));
    EXPECT_EQ(FindNamed("frmMain"), nullptr);
}

TEST_F(Starting, ADamagedOrForeignFileIsReportedAndLeftAloneAndOnlyTheToolsCanBeReached)
{
    const QByteArray whole = ReadFile(gDatabasePath);
    Database::Create("foreign.db");
    Sql("DELETE FROM tblVersion");
    const QByteArray files[] = {"A letter, not a database.", "", whole.left(whole.size() / 3),
                                ReadFile("foreign.db"), ReadFile(gDatabasePath)};
    for (const QByteArray& content : files) {
        SCOPED_TRACE(content.size());
        WriteFile(gDatabasePath, content);
        user.ReadsErrorNotice();
        ASSERT_TRUE(Start());
        EXPECT_EQ(TakeLog().count("\"frmMain\""), 1);
        EXPECT_EQ(FindNamed("frmAbout"), nullptr);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);

        GoTo(Tab::Clients);
        EXPECT_EQ(Window().CurrentTab(), Tab::Timer);
        EXPECT_FALSE(IsEnabled("mnuViewTab(3)"));
        EXPECT_TRUE(IsEnabled("mnuTools") && IsEnabled("mnuToolsRepair") && IsEnabled("mnuToolsOptions"));
        EXPECT_TRUE(CloseWindow());
        EXPECT_EQ(ReadFile(gDatabasePath), content);
    }
}

// Opening such a thing as a database would wait on a pipe for good; what the log says of it must be true.
TEST_F(Starting, ADataFileThatIsAFolderAPipeOrADeviceIsCalledWhatItIsAndOnlyTheToolsCanBeReached)
{
    ASSERT_TRUE(QFile::remove(gDatabasePath));
    const std::pair<QString, std::function<bool()>> kinds[] = {
        {"folder", [] { return QDir().mkdir(gDatabasePath); }},
        {"pipe", [] { return mkfifo(QFile::encodeName(gDatabasePath).constData(), 0644) == 0; }},
        {"device", [] { return QFile::link("/dev/null", gDatabasePath); }}};
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind.toStdString());
        ASSERT_TRUE(make());
        user.ReadsErrorNotice();
        ASSERT_TRUE(Start());
        EXPECT_TRUE(TakeLog().contains("'" + gDatabasePath + "' is a " + kind + ", not a data file."));
        EXPECT_FALSE(IsEnabled("mnuViewTab(3)"));
        EXPECT_TRUE(IsEnabled("mnuToolsRepair") && IsEnabled("mnuToolsOptions"));
        EXPECT_TRUE(CloseWindow());
        ASSERT_TRUE(QFile::remove(gDatabasePath) || QDir().rmdir(gDatabasePath));
    }
}

TEST_F(Starting, ASecondStartIsRefusedUnlessItSaysMulti)
{
    const SingleInstance first("tarnwick");
    QSignalSpy summons(&first, &SingleInstance::Summoned);
    user.Reads("Tarnwick is already running.");
    EXPECT_FALSE(Start({"/E2"}));
    EXPECT_TRUE(!summons.isEmpty() || summons.wait());

    desktop.onNetwork = true; // of which only a first instance warns
    ASSERT_TRUE(Start({"/E2", "mULTI"}));
    EXPECT_FALSE(IsEnabled("mnuTools") || IsEnabled("mnuToolsInTray"));
}

TEST_F(Starting, MultiAloneIsAFirstInstanceWhichASecondStartBringsBack)
{
    ASSERT_TRUE(Start({"Multi"}));
    EXPECT_FALSE(gMultiInstance);

    // This desktop has no tray, so the window must stay within reach.
    Press(Qt::CTRL | Qt::Key_T);
    EXPECT_TRUE(Window().isVisible() && Window().isMinimized());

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
        EXPECT_FALSE(IsEnabled("Preview") || IsEnabled("Print") || IsEnabled("mnuRecordAutoInvoice"));
    }
}

} // namespace
} // namespace tarn
