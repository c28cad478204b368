/*
 * Checks how the database layer treats the file beneath a connection: which paths it refuses, what
 * happens when the file is swapped or damaged, who counts as its user and what its permissions
 * allow. The tests start from the fixture's open database and often work on copies with relative
 * names, which land in the sandbox folder because that is the working directory. Some tests change
 * the umask, the effective user or the folder's mode for the whole process, and put these back
 * through scope guards, since a failed ASSERT leaves a test early.
 */
#include "Library.h"
#include "platform/db/DataFile.h"
#include "platform/db/FileToRead.h"
#include "platform/db/Roster.h"
#include "support/OtherUser.h"

#include <QDir>
#include <QScopeGuard>

#include <sys/stat.h>

#include <optional>

namespace tarn {
namespace {

using Files = Library;

TEST_F(Files, WhatIsNoDatabaseIsRefusedAndLeftAlone)
{
    WriteFile("empty", "");
    WriteFile("text", QByteArray(5000, 'x'));
    // The first 5000 bytes keep the header of a real database but lose later pages, so this is
    // Damaged, while 5000 times 'x' has no such header and is NotADatabase.
    WriteFile("cut", ReadFile(path).first(5000));
    const QStringList before = QDir().entryList();

    EXPECT_ERROR(Database::Open("missing"), DatabaseNotFound);
    // SQLite itself would take this name for a new database in memory; here it is a path like any
    // other, at which nothing lies.
    EXPECT_ERROR(Database::Open(":memory:"), DatabaseNotFound);
    EXPECT_ERROR(Database::Open(Folder()), NotADatabase);
    EXPECT_ERROR(Database::Open("empty"), NotADatabase);
    EXPECT_ERROR(Database::Open("text"), NotADatabase);
    EXPECT_ERROR(Database::Open("cut"), Damaged);
    EXPECT_ERROR(Database::Create("text"), FileExists);
    EXPECT_ERROR(database.CopyTo("text"), FileExists);
    // A refusal may leave nothing behind, neither a new database nor a lock file.
    EXPECT_EQ(QDir().entryList(), before);
    EXPECT_EQ(ReadFile("text").size(), 5000);
}

// Only what lies there is looked at: a pipe that were opened would keep the caller waiting for a writer.
TEST_F(Files, WhatIsNoFileIsCalledWhatItIs)
{
    ASSERT_EQ(mkfifo("pipe", 0644), 0);
    const std::pair<QString, QString> cases[] = {
        {"pipe", "a pipe"}, {Folder(), "a folder"}, {"/dev/null", "a device"}};
    for (const auto& [where, kind] : cases) {
        const std::optional<Error> problem = NoDataFileAt(where);
        ASSERT_TRUE(problem) << where.toStdString();
        EXPECT_EQ(problem->Number(), Error::NotADatabase);
        EXPECT_EQ(problem->Description(), "'" + where + "' is " + kind + ", not a data file.");
        EXPECT_ERROR(Database::Open(where), NotADatabase);
    }
    EXPECT_EQ(NoDataFileAt("missing")->Description(), "Could not find the file 'missing'.");
    EXPECT_FALSE(NoDataFileAt(path));
}

TEST_F(Files, AWriteToAFileThatWasReplacedOrRemovedIsAnError)
{
    database.CopyTo("copy");
    // On Unix an open file outlives its name, so without a check the DELETE would succeed in a
    // file that nobody can reach any more.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_ERROR(database.Execute("DELETE FROM Book"), DatabaseNotFound);
    // Now a file lies at the path again, but it is not the one that the connection has open. A
    // fresh connection does write to it, and finds all three books.
    ASSERT_TRUE(QFile::rename("copy", path));
    EXPECT_ERROR(database.Execute("DELETE FROM Book"), DatabaseNotFound);
    EXPECT_EQ(Database::Open(path).Execute("DELETE FROM Book"), 3);
}

TEST_F(Files, ABrokenIndexIsFoundAndRebuilt)
{
    structure.CreateIndex("Author", {"ByName", {"Name"}});
    database.CopyTo("copy");
    QByteArray bytes = ReadFile("copy");
    // The name is stored twice, in the row and in the index ByName. Changing just one of them
    // makes row and index disagree, which the integrity check has to notice.
    bytes[bytes.lastIndexOf("adam")] = 'b';
    WriteFile("copy", bytes);

    Database broken = Database::Open("copy");
    EXPECT_FALSE(broken.PassesIntegrityCheck());
    broken.RebuildInto("rebuilt");
    EXPECT_TRUE(Database::Open("rebuilt").PassesIntegrityCheck());
}

TEST_F(Files, TheRosterCountsProcessesAndForgetsTheDead)
{
    ASSERT_TRUE(QFile::link(path, "link"));
    // A second connection of this process, through a symbolic link, adds no user: the count stays
    // 1. So the roster must see that both names lead to one file.
    const Database again = Database::Open("link");
    EXPECT_EQ(CountUsers(path), 1);
    {
        const OtherUser other("link");
        EXPECT_EQ(CountUsers(path), 2);
        EXPECT_ERROR(ExclusiveUse{path}, FileInUse);
    }
    EXPECT_EQ(CountUsers(path), 1);
    {
        // This process has two connections open itself, and they do not stand in its own way.
        // Others are refused for as long as the object lives.
        const ExclusiveUse alone(path);
        EXPECT_EQ(OtherUser(path).error, Error::FileInUse);
    }
    EXPECT_EQ(OtherUser(path).error, 0);

    // Writing a copy does not put this process on the roster of the copy.
    database.CopyTo("unopened");
    EXPECT_EQ(CountUsers("unopened"), 0);
}

// The lock file of a copy made with these permissions, while the copy is open.
mode_t LockModeOf(const char* copy, mode_t mode)
{
    // EXPECT, because the ASSERT macros return without a value and cannot stand in a function that
    // returns one. If stat fails, the zeroed struct yields mode 0, which none of the callers
    // expects.
    EXPECT_EQ(chmod(copy, mode), 0);
    const Database opened = Database::Open(copy);
    struct stat lock {};
    EXPECT_EQ(stat(QByteArray(copy) + ".lock", &lock), 0);
    return lock.st_mode & 07777;
}

TEST_F(Files, TheRosterLockIsAsOpenAsTheDatabaseWhateverTheUmask)
{
    database.CopyTo("copy");
    const mode_t usual = umask(0);
    const auto restore = qScopeGuard([&] { umask(usual); });
    // The umask takes bits from the mode of a new file: under 077, one created with 0664 ends up
    // as 0600. The lock file has to have the full 0664 all the same, or others who may write the
    // database could not use its roster.
    for (const mode_t mask : {0, 022, 077}) {
        umask(mask);
        for (const mode_t mode : {0600, 0640, 0644, 0660, 0664})
            EXPECT_EQ(LockModeOf("copy", mode), mode) << std::oct << "umask " << mask << ", file " << mode;
    }

    // As older versions left it: set right by its owner, made anew by another user while nobody is on it.
    WriteFile("copy.lock", "");
    ASSERT_EQ(chmod("copy.lock", 0666), 0);
    EXPECT_EQ(LockModeOf("copy", 0640), 0640);
    if (geteuid() != 0)
        return;
    WriteFile("copy.lock", "");
    ASSERT_EQ(chmod("copy.lock", 0666), 0);
    // Giving a file away takes the superuser, hence the return above. The lock file now has
    // another owner, and is expected with the mode of the database again.
    ASSERT_EQ(chown("copy.lock", 65534, 65534), 0);
    EXPECT_EQ(LockModeOf("copy", 0640), 0640);
    EXPECT_FALSE(QFile::exists("copy.lock")) << "the last user removes it";
}

TEST_F(Files, AUserWhoMayOnlyReadTheDatabaseTakesNoPlaceOnItsRoster)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs the superuser, to be another user for a while";
    database.CopyTo("copy");
    ASSERT_EQ(chmod("copy", 0644), 0);
    const QFile::Permissions usual = QFile::permissions(Folder());
    // Anyone may create files in the folder now, so a missing lock file shows that the reader did
    // not try, not that the folder refused it.
    ASSERT_EQ(chmod(".", 0777), 0);
    const auto restore = qScopeGuard([&] { QFile::setPermissions(Folder(), usual); });
    std::optional<OtherUser> reader;
    const auto readerOpens = [&reader] {
        // The earlier reader goes while this process is still the superuser; the new one is then
        // started as user 65534, to whom mode 0644 grants reading alone.
        reader.reset();
        ASSERT_EQ(seteuid(65534), 0);
        reader.emplace("copy");
        ASSERT_EQ(seteuid(0), 0);
        EXPECT_EQ(reader->error, 0);
    };

    readerOpens();
    EXPECT_FALSE(QFile::exists("copy.lock")) << "a reader made the lock file";
    const Database writer = Database::Open("copy");
    EXPECT_EQ(CountUsers("copy"), 1);
    readerOpens();
    EXPECT_EQ(CountUsers("copy"), 1);
    // The second reader still has the copy open here, but as it is not counted, it does not
    // prevent exclusive use.
    EXPECT_NO_THROW(ExclusiveUse{"copy"});
}

TEST_F(Files, AReadOnlyFolderCanBeReadButNotWritten)
{
    database.CopyTo("copy");
    const QFile::Permissions usual = QFile::permissions(Folder());
    ASSERT_EQ(chmod("copy", 0444), 0);
    ASSERT_EQ(chmod(".", 0555), 0);
    // The superuser may write anywhere.
    const uid_t user = geteuid();
    // Permission bits do not bind the superuser, so the test gives up that role; any other user
    // stays as they are.
    ASSERT_EQ(seteuid(user == 0 ? 65534 : user), 0);
    const auto restore = qScopeGuard([&] {
        // The user comes first: user 65534 could not change the mode of a folder that belongs to
        // the superuser. The connection below is closed before this runs, as locals go in reverse
        // order.
        EXPECT_EQ(seteuid(user), 0);
        QFile::setPermissions(Folder(), usual);
    });

    Database shelved = Database::Open("copy");
    EXPECT_EQ(Rows(shelved, "SELECT Count(*) FROM Book"), "3");
    EXPECT_ERROR(shelved.Execute("DELETE FROM Book"), ReadOnly);
}

// A file that lies there but cannot be read, also one in a folder that this user may not enter, is named for
// what it is: only a path where nothing lies is a file not found.
TEST_F(Files, AFileToReadThatCannotBeIsToldWhyAndOnlyAMissingOneIsNotFound)
{
    const uid_t user = geteuid();
    if (user != 0)
        GTEST_SKIP()
            << "only the superuser can read as another user, who may not enter a folder of this one's";
    ASSERT_TRUE(QDir().mkdir("closed"));
    WriteFile("closed/inside", "x");
    WriteFile("unreadable", "x");
    ASSERT_EQ(mkfifo("pipe", 0644), 0);
    // Each chmod gives 0 or -1, so the combined value is 0 just when all three succeeded. The
    // folder itself stays open to others, or even 'missing' would be a matter of permission.
    ASSERT_EQ(chmod("closed", 0700) | chmod("unreadable", 0600) | chmod(".", 0755), 0);
    ASSERT_EQ(seteuid(65534), 0);
    const auto restore = qScopeGuard([&] { EXPECT_EQ(seteuid(user), 0); });

    // Nobody can tell from outside a closed folder whether a file lies in it, so 'closed/missing'
    // is denied, not missing. For the folder and the pipe the kind is named, although the folder
    // is closed to this user as well.
    const std::tuple<QString, int, QString> cases[] = {
        {"missing", Error::FileNotFound, "The file was not found."},
        {"closed/missing", Error::PermissionDenied, "The file cannot be read: Permission denied."},
        {"closed/inside", Error::PermissionDenied, "The file cannot be read: Permission denied."},
        {"unreadable", Error::PermissionDenied, "The file cannot be read: Permission denied."},
        {"closed", Error::PermissionDenied, "The file cannot be read: it is a folder."},
        {"pipe", Error::PermissionDenied, "The file cannot be read: it is no ordinary file."},
    };
    for (const auto& [where, number, description] : cases) {
        QFile file(where);
        const std::optional<Error> problem = OpenToRead(file);
        ASSERT_TRUE(problem) << where.toStdString();
        EXPECT_EQ(problem->Number(), number);
        EXPECT_EQ(problem->Description(), description);
        EXPECT_FALSE(file.isOpen());
    }
    // On success there is no error and the file is left open for the caller.
    QFile readable(path);
    EXPECT_FALSE(OpenToRead(readable));
    EXPECT_TRUE(readable.isOpen());
}

} // namespace
} // namespace tarn
