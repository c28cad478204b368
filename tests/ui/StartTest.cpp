/*
 * Starts the program with no database file and a missing data folder, and checks that it says so,
 * creates a database in the working folder and exits by the menu.
 */
#include "core/Settings.h"
#include "support/window/RunningProgram.h"

#include <QDir>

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

} // namespace
} // namespace tarn
