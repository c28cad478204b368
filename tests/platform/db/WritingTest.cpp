/*
 * Checks statements that write: which rows are refused, how new rows are numbered, and how
 * transactions span connections and files. Execute skips rows that break a rule and returns how
 * many it wrote, while ExecuteStrict throws and leaves nothing written. Where a test needs values
 * that this layer would refuse, it stores them through a bare Connection to the same file, as
 * another program might. Database objects on that file then have to cope with them.
 */
#include "Library.h"
#include "platform/db/ConnectionReuse.h"
#include "platform/db/engine/Connection.h"

namespace tarn {
namespace {

using Writing = Library;

TEST_F(Writing, RefusedRowsAreSkippedOrExplained)
{
    const std::pair<const char*, const char*> cases[] = {
        {"INSERT INTO Author (Name) VALUES ('Eleven long')", "The text is too long for the field 'Name'."},
        {"UPDATE Author SET Name = ''", "The field 'Name' cannot hold an empty text."},
        {"INSERT INTO Author (AuthorID) VALUES (1)",
         "Another record has the same value in the field 'AuthorID'."},
        {"INSERT INTO Book (AuthorID) VALUES (1)", "The field 'BookID' needs a value."},
        {"INSERT INTO Book (AuthorID, BookID) VALUES (1, 40000)",
         "The number does not fit the field 'BookID'."},
        {"INSERT INTO Book (AuthorID, BookID) VALUES (9, 1)",
         "The field 'AuthorID' names a record that does not exist."},
        {"UPDATE Book SET AuthorID = 9 WHERE BookID = 2",
         "The field 'AuthorID' names a record that does not exist."},
    };
    // Both ways leave the tables as they were, so the cases do not depend on their order. The
    // first name, for one, has 11 characters where the field holds 10.
    for (const auto& refused : cases) {
        EXPECT_EQ(database.Execute(refused.first), 0) << refused.first;
        EXPECT_EQ(ErrorOf([&] { database.ExecuteStrict(refused.first); }).Description(), refused.second);
    }
}

TEST_F(Writing, TheOtherRowsOfAStatementAreWrittenUnlessItIsStrict)
{
    // Author 2 has a second book already, and there is no author 5.
    const QString insert = "INSERT INTO Book SELECT 2 AS BookID, AuthorID + 1 AS AuthorID FROM Author";
    EXPECT_THROW(database.ExecuteStrict(insert), Error);
    EXPECT_EQ(Rows(database, "SELECT Count(*) FROM Book"), "3");
    // The four authors give the keys 2, 3, 4 and 5 for a book 2; 2 is taken and 5 has no author,
    // so two rows remain. Columns go by name, as the SELECT lists BookID first and the table
    // AuthorID.
    EXPECT_EQ(database.Execute(insert), 2);
    EXPECT_EQ(Rows(database, "SELECT AuthorID, Title, InPrint, Added FROM Book WHERE AuthorID > 2"),
              "3|Untitled|False|2026-12-16 00:00:00; 4|Untitled|False|2026-12-16 00:00:00");

    // 3 becomes 3 * 3 - 8 = 1 and 4 becomes 4, which counts as written too.
    EXPECT_EQ(database.Execute("UPDATE Book SET AuthorID = AuthorID * ? - 8 WHERE AuthorID > 2", {3}), 2);
    // Book 2 now belongs to authors 1, 2 and 4. 1 becomes 3; 4 would become 6, who does not exist,
    // so it stays and blocks 2 from becoming 4.
    EXPECT_EQ(database.Execute("UPDATE Book SET AuthorID = AuthorID + 2 WHERE BookID = ?", {2}), 1);
    EXPECT_EQ(Rows(database, "SELECT AuthorID FROM Book WHERE BookID = 2"), "2; 3; 4");
}

TEST_F(Writing, ARowWithAValueThatItsFieldCannotHoldIsSkipped)
{
    // As another program may store them.
    Connection other(path);
    other.Run("UPDATE Author SET Born = 'hello' WHERE AuthorID = 1");
    // It has the form of a date and time, but there is no hour 25 and no minute 61.
    other.Run("UPDATE Author SET Born = '2026-11-20 25:61:00' WHERE AuthorID = 2");
    other.Run("UPDATE Book SET InPrint = 'yes' WHERE AuthorID = 1");
    other.Run("UPDATE Book SET Copies = 'many' WHERE BookID = 1 AND AuthorID = 2");
    // The names below break the checks on the table, so SQLite must be told to let them in. They
    // become authors 5, 6 and 7: a blob, a text with a zero character and one of 12 characters.
    other.Run("PRAGMA ignore_check_constraints = ON");
    for (const char* name : {"X'00FF'", "'a' || char(0) || 'b'", "'Far too long'"})
        other.Run(QString("INSERT INTO Author (Name, Born) VALUES (%1, '2000-01-01')").arg(name));
    // A selection finds by Fits the rows that a copy leaves out. A text too long for its field reads as none.
    EXPECT_EQ(Rows(database, "SELECT AuthorID FROM Author WHERE Not (Fits(Name) AND Fits(Born))"),
              "1; 2; 5; 6; 7");
    EXPECT_EQ(Rows(database, "SELECT AuthorID, Name, Len(Name) FROM Author WHERE AuthorID = 7"),
              "7|Null|Null");
    const std::pair<const char*, qint64> cases[] = {
        {"INSERT INTO Author (Name, Born) SELECT Name, Born FROM Author", 2},
        {"INSERT INTO Book SELECT AuthorID, BookID + 10 AS BookID, Title, Copies, Price, InPrint, Added FROM "
         "Book",
         1},
    };
    // Of the authors just 3 and 4 fit in both fields. Of the books, one has a bad InPrint and one
    // a bad Copies, which leaves book 2 of author 2.
    for (const auto& [copy, written] : cases)
        EXPECT_EQ(database.Execute(copy), written) << copy;
    // Still the two original rows: no bad date was copied.
    EXPECT_EQ(Rows(database, "SELECT Count(*) FROM Author WHERE Not IsDate(Born)"), "2");
    EXPECT_EQ(Rows(database, "SELECT Born FROM Author WHERE AuthorID > 7"),
              "2026-12-16 00:00:00; 2051-01-02 13:05:00");
}

TEST_F(Writing, UpdateThroughAJoinAndCascadingDelete)
{
    // Name comes from Author and Price from Book, though both are written without their table. Two
    // books have the number 1, one of author 1 and one of author 2.
    EXPECT_EQ(database.Execute("Update Author INNER JOIN Book ON Author.AuthorID = Book.AuthorID "
                               "Set Book.Title = Name, Price = Price * 2 WHERE BookID = 1"),
              2);
    EXPECT_EQ(Rows(database, "SELECT Title, Price FROM Book"), "Zed|0.0002; Émile|0.02; Two|75");
    // The count is 1 for the author; the two books deleted along with him are not in it. SQLite's
    // own NOCASE would not match 'é' with 'É', as it folds ASCII letters alone.
    EXPECT_EQ(database.Execute("DELETE FROM Author WHERE Name = 'émile'"), 1);
    EXPECT_EQ(Rows(database, "SELECT Title FROM Book"), "Zed");
}

TEST_F(Writing, AutoNumbersAreNeverGivenTwiceAndCanBeRaised)
{
    const auto add = [&] {
        database.ExecuteStrict("INSERT INTO Author (Name) VALUES ('New')");
        return database.LastAutoNumber();
    };
    database.Execute("DELETE FROM Author");
    // Number 4 has been given, so raising to 2 changes nothing, and the next is 5 even though the
    // table is empty.
    database.RaiseAutoNumber("Author", 2);
    EXPECT_EQ(add(), 5);
    // The number passed is itself the next one given. The table is found whatever the case of its
    // name.
    database.RaiseAutoNumber("author", 1000);
    EXPECT_EQ(add(), 1000);
}

// Another program may store a key beyond a Long, which SQLite's own numbering cannot go past.
TEST_F(Writing, NewRowsAreNumberedFromTheKeysThatFit)
{
    const auto byStatement = [&] {
        database.ExecuteStrict("INSERT INTO Author (Name) VALUES ('New')");
        return database.LastAutoNumber();
    };
    const auto byRecordset = [&] {
        Recordset authors = database.OpenRecordset("SELECT * FROM Author");
        authors.AddNew();
        authors.SetField("Name", "New");
        authors.Update();
        return authors["AuthorID"].ToInt();
    };
    const auto copied = [&] {
        EXPECT_EQ(database.Execute("INSERT INTO Author (Name) SELECT Name FROM Author WHERE AuthorID < 3"),
                  2);
        // The limit keeps the far key out of the maximum.
        return database.Lookup("SELECT Max(AuthorID) FROM Author WHERE AuthorID < 100").ToInt();
    };
    Connection other(path);
    // This is the highest key that SQLite can store. Counting on from the highest key would leave
    // no number, so the next has to follow 4, the highest that fits a Long.
    other.Run("INSERT INTO Author (AuthorID, Name) VALUES (9223372036854775807, 'Far')");
    EXPECT_EQ(byStatement(), 5);
    EXPECT_EQ(byRecordset(), 6);
    // Authors 1 and 2 are copied and become 7 and 8.
    EXPECT_EQ(copied(), 8);
    // A count that another program set is passed over too; one that fits is kept.
    other.Run("UPDATE sqlite_sequence SET seq = 9223372036854775806 WHERE name = 'Author'");
    EXPECT_EQ(byStatement(), 9);
    database.RaiseAutoNumber("Author", 20);
    EXPECT_EQ(byRecordset(), 20);

    // The highest that a Long holds is still given, by each way; one more is refused.
    for (const std::function<qint64()>& add :
         std::initializer_list<std::function<qint64()>>{byStatement, byRecordset}) {
        // This removes what the round before added, so that each way starts with one number left.
        // The copy is not among them, because it needs two.
        other.Run("DELETE FROM Author WHERE AuthorID >= 2147483646 AND AuthorID <= 2147483647");
        other.Run("INSERT INTO Author (AuthorID, Name) VALUES (2147483646, 'Next')");
        other.Run("UPDATE sqlite_sequence SET seq = 2147483646 WHERE name = 'Author'");
        EXPECT_EQ(add(), 2147483647);
    }
    // Running out of numbers is an error even for Execute in the copy, which otherwise skips the
    // rows it cannot write.
    for (const std::function<qint64()>& add :
         std::initializer_list<std::function<qint64()>>{byStatement, byRecordset, copied})
        EXPECT_ERROR(add(), NoNumberLeft);
    // Authors 1 to 9, 20, the two highest a Long holds, and the far one: 13, so the refused
    // attempts added nothing.
    EXPECT_EQ(Rows(database, "SELECT Count(*) FROM Author"), "13");
    // A copy leaves such a key behind, as Fits finds it.
    EXPECT_EQ(Rows(database, "SELECT AuthorID & '' FROM Author WHERE Not Fits(AuthorID)"),
              "9223372036854775807");
    // 3000000001 is beyond a Long, so a key that is given explicitly is held to the same range.
    EXPECT_EQ(database.Execute("INSERT INTO Author SELECT AuthorID + 3000000000 AS AuthorID, Name, Born "
                               "FROM Author WHERE AuthorID = 1"),
              0);
}

TEST_F(Writing, TransactionsNestAndRollBack)
{
    Database other = Database::Open(path);
    {
        Transaction outer(database);
        // The outer transaction has written nothing yet, but already keeps other writers out. The
        // error comes after the fixture's short wait.
        EXPECT_ERROR(other.Execute("DELETE FROM Author"), Locked);
        database.Execute("DELETE FROM Author WHERE AuthorID = 1");
        {
            // Without a Commit this undoes its own DELETE alone; the deletion of author 1 before
            // it stands.
            Transaction inner(database);
            database.Execute("DELETE FROM Author");
        }
        // The other connection still reads the state before the outer transaction, all four
        // authors.
        EXPECT_EQ(Rows(other, "SELECT Count(*) FROM Author"), "4");
        outer.Commit();
    }
    EXPECT_EQ(Rows(other, "SELECT Count(*) FROM Author"), "3");

    // A snapshot keeps other writers out as well, while they can go on reading.
    const Transaction snapshot(database, Transaction::Kind::Snapshot);
    EXPECT_ERROR(other.Execute("DELETE FROM Author"), Locked);
    EXPECT_EQ(Rows(other, "SELECT Count(*) FROM Author"), "3");
}

TEST_F(Writing, MakeTableInAnotherFileKeepsTypesAndOrder)
{
    // The apostrophe in the name checks that the path is quoted properly on its way into SQL.
    const QString work = Folder() + "/work's.db";
    const Database target = Database::Create(work);
    const QString make = "SELECT Book.*, 0.08875 AS Rate, ? AS Remark, Now() AS Made INTO Work IN \"" + work +
                         "\" FROM Book ORDER BY Price DESC";
    EXPECT_EQ(database.Execute(make, {""}), 3);
    // The dearest book comes first. Its Added stays Null, while the empty parameter arrives as an
    // empty text, not as Null.
    EXPECT_EQ(target.Select("Work").at(0),
              (Values{2, 2, "Two", 0.83, Amount("75"), true, {}, 0.08875, "", At("2026-12-16 10:00")}));
    EXPECT_ERROR(database.Execute(make, {""}), AlreadyExists);

    EXPECT_ERROR(database.Execute("SELECT * INTO Work IN 'missing.db' FROM Book"), DatabaseNotFound);
    // A wrong path must not create a new file.
    EXPECT_FALSE(QFile::exists("missing.db"));
}

// A scratch file, made anew for each use, is written without waiting for the disk, but still in one
// transaction with the others; SQLite lets a transaction change neither, so one that is under way leaves it
// as any other file.
TEST_F(Writing, AScratchFileSkipsTheWaitForTheDiskForOneTransaction)
{
    const QString scratch = Folder() + "/scratch.db";
    Database::Create(scratch, Database::Use::Scratch);
    database.UseScratch(scratch);
    // For the tests it is 10:00 on 2026-12-16. Adam's date is midnight of that day and so already
    // past, which leaves ZED with 2051.
    EXPECT_EQ(database.Execute("SELECT Name INTO Work IN \"" + scratch + "\" FROM Author WHERE Born > Now()"),
              1);
    Connection connection(path);
    const QString schema = connection.AttachScratch(scratch);
    // For SQLite 0 means that it does not wait for the disk, and 2 is full synchronisation, which
    // the main file must keep.
    EXPECT_EQ(connection.Number("PRAGMA " + schema + ".synchronous"), 0);
    EXPECT_EQ(connection.Number("PRAGMA main.synchronous"), 2);

    connection.Begin(true);
    // Attached before the transaction began, the file keeps its schema name within it.
    EXPECT_EQ(connection.AttachScratch(scratch), schema);
    connection.Run("INSERT INTO " + schema + ".Work (Name) VALUES ('Kept')");
    connection.Rollback();
    // 'Kept' is gone: doing without the wait for the disk does not do without the rollback.
    EXPECT_EQ(Rows(Database::Open(scratch), "SELECT Name FROM Work"), "ZED");

    connection.Begin(true);
    // The former schema served one transaction. This one is attached with a transaction under way,
    // so it gets a new name and the usual synchronisation.
    const QString later = connection.AttachScratch(scratch);
    EXPECT_NE(later, schema);
    EXPECT_EQ(connection.Number("PRAGMA " + later + ".synchronous"), 2);
    connection.Commit();
}

TEST_F(Writing, WorkOnTheWholeFileKeepsItInMemoryMeanwhile)
{
    const ConnectionReuse reuse;
    Database shared = Database::Open(path);
    // While reuse lives, this is the connection that shared works with, so its cache size shows
    // what WholeFileInMemory does.
    const std::shared_ptr<Connection> connection = ConnectionReuse::Connect(path);
    const auto cache = [&] { return connection->Number("PRAGMA main.cache_size"); };
    const qint64 usual = cache();
    {
        const WholeFileInMemory inMemory(shared);
        EXPECT_EQ(cache(), usual); // a small file: the usual cache holds it
    }
    connection->Run("CREATE TABLE Big (Bytes BLOB)");
    connection->Run("INSERT INTO Big VALUES (zeroblob(24000000))");
    {
        const WholeFileInMemory inMemory(shared);
        // SQLite takes a negative cache size as KiB. 24000000 bytes are about 23438 KiB, so the
        // value has to lie between -24000 and -23000.
        EXPECT_LT(cache(), -23000);
        EXPECT_GT(cache(), -24000);
    }
    EXPECT_EQ(cache(), usual);
}

TEST_F(Writing, OtherFilesTakePartInATransaction)
{
    database.CopyTo("copy.db");
    Database copy = Database::Open("copy.db");
    // The copy now lacks author 2, so of the three books inserted into it below, the two of that
    // author are refused and one is written.
    copy.Execute("DELETE FROM Author WHERE AuthorID = 2");
    copy.Execute("DELETE FROM Book");
    const QString insert = "INSERT INTO Book IN 'copy.db' SELECT * FROM Book";
    {
        const Transaction abandoned(database);
        database.LinkTable("Theirs", "copy.db", "Book");
        EXPECT_EQ(database.Execute(insert), 1);
        EXPECT_EQ(Rows(database, "SELECT Copies FROM Theirs"), "1.5");
    }
    // The rollback reached into the other file, yet the link made in the same transaction is still
    // there.
    EXPECT_EQ(database.OpenRecordset("Theirs").RecordCount(), 0);
    EXPECT_EQ(database.Execute(insert), 1);
    // Outside a transaction the row is committed at once, and the copy's own connection sees it.
    EXPECT_EQ(Rows(copy, "SELECT Copies FROM Book"), "1.5");

    // A link may not hide a table of the database itself.
    EXPECT_ERROR(database.LinkTable("Author", "copy.db", "Book"), AlreadyExists);
    database.UnlinkTable("Theirs");
    EXPECT_ERROR(database.Select("Theirs"), NoSuchTable);
}

} // namespace
} // namespace tarn
