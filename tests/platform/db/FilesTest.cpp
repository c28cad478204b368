#include "Library.h"
#include "platform/db/Roster.h"
#include "support/OtherUser.h"

#include <QDir>
#include <QScopeGuard>

#include <sys/stat.h>

namespace tarn {
namespace {

using Files = Library;

TEST_F(Files, WhatIsNoDatabaseIsRefusedAndLeftAlone)
{
    WriteFile("empty", "");
    WriteFile("text", QByteArray(5000, 'x'));
    WriteFile("cut", ReadFile(path).first(5000));
    const QStringList before = QDir().entryList();

    EXPECT_ERROR(Database::Open("missing"), DatabaseNotFound);
    EXPECT_ERROR(Database::Open(":memory:"), DatabaseNotFound);
    EXPECT_ERROR(Database::Open(Folder()), DatabaseNotFound);
    EXPECT_ERROR(Database::Open("empty"), NotADatabase);
    EXPECT_ERROR(Database::Open("text"), NotADatabase);
    EXPECT_ERROR(Database::Open("cut"), Damaged);
    EXPECT_ERROR(Database::Create("text"), FileExists);
    EXPECT_ERROR(database.CopyTo("text"), FileExists);
    EXPECT_EQ(QDir().entryList(), before);
    EXPECT_EQ(ReadFile("text").size(), 5000);
}

TEST_F(Files, AWriteToAFileThatWasReplacedOrRemovedIsAnError)
{
    database.CopyTo("copy");
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_ERROR(database.Execute("DELETE FROM Book"), DatabaseNotFound);
    ASSERT_TRUE(QFile::rename("copy", path));
    EXPECT_ERROR(database.Execute("DELETE FROM Book"), DatabaseNotFound);
    EXPECT_EQ(Database::Open(path).Execute("DELETE FROM Book"), 3);
}

TEST_F(Files, ABrokenIndexIsFoundAndRebuilt)
{
    structure.CreateIndex("Author", {"ByName", {"Name"}});
    database.CopyTo("copy");
    QByteArray bytes = ReadFile("copy");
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
    const Database again = Database::Open("link");
    EXPECT_EQ(CountUsers(path), 1);
    {
        const OtherUser other("link");
        EXPECT_EQ(CountUsers(path), 2);
        EXPECT_ERROR(ExclusiveUse{path}, FileInUse);
    }
    EXPECT_EQ(CountUsers(path), 1);
    {
        const ExclusiveUse alone(path);
        EXPECT_EQ(OtherUser(path).error, Error::FileInUse);
    }
    EXPECT_EQ(OtherUser(path).error, 0);

    database.CopyTo("unopened");
    EXPECT_EQ(CountUsers("unopened"), 0);
}

TEST_F(Files, AReadOnlyFolderCanBeReadButNotWritten)
{
    database.CopyTo("copy");
    const QFile::Permissions usual = QFile::permissions(Folder());
    ASSERT_EQ(chmod("copy", 0444), 0);
    ASSERT_EQ(chmod(".", 0555), 0);
    // The superuser may write anywhere.
    const uid_t user = geteuid();
    ASSERT_EQ(seteuid(user == 0 ? 65534 : user), 0);
    const auto restore = qScopeGuard([&] {
        EXPECT_EQ(seteuid(user), 0);
        QFile::setPermissions(Folder(), usual);
    });

    Database shelved = Database::Open("copy");
    EXPECT_EQ(Rows(shelved, "SELECT Count(*) FROM Book"), "3");
    EXPECT_ERROR(shelved.Execute("DELETE FROM Book"), ReadOnly);
}

} // namespace
} // namespace tarn
