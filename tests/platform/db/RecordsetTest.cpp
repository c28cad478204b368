/*
 * Checks recordsets: moving, bookmarks, searching, editing, and what they show after someone else
 * has changed the rows. A recordset over a table or a lookup join reads its rows afresh, while one
 * over DISTINCT or a fan-out join keeps what it first found. Changes by others come through a
 * second connection to the same path or through plain statements. Positions count from 0, and -1
 * stands for a new row that is not yet saved.
 */
#include "Library.h"

#include <numeric>

namespace tarn {
namespace {

using Cursor = Library;

// The text ends within its WHERE clause, so that a test can append further conditions with AND.
const QString kBooksWithAuthors = "SELECT Title, Name, Format(Born, 'yyyy') AS Year FROM Book b, Author a "
                                  "WHERE a.AuthorID = b.AuthorID";

TEST_F(Cursor, MovesAndKeepsBookmarksAcrossARequery)
{
    Recordset authors = database.OpenRecordset("SELECT * FROM Author ORDER BY Name");
    EXPECT_EQ(authors.RecordCount(), 4);
    EXPECT_EQ(authors.Columns()[1].size, 10);
    EXPECT_FALSE(authors.Columns()[1].allowZeroLength);
    authors.MoveNext();
    // By name the order is adam, Émile, Zed, ZED, so this marks position 1. Once 'Bea' is added
    // and the query run again, the same bookmark is found at 2.
    const Bookmark emile = authors.CurrentBookmark();

    Recordset clone = authors.Clone();
    clone.MoveLast();
    // The clone moved to its last row, but the original stays where it was. Field names are found
    // whatever their case.
    EXPECT_EQ(authors["NAME"], Value("Émile"));
    clone.MoveNext();
    EXPECT_TRUE(clone.Eof());
    EXPECT_ERROR(clone["Name"], NoCurrentRecord);

    Database::Open(path).ExecuteStrict("INSERT INTO Author (Name) VALUES ('Bea')");
    authors.Requery();
    EXPECT_EQ(authors.PositionOf(emile), 2);
}

TEST_F(Cursor, FindsInEveryDirectionInKeysetsAndSnapshots)
{
    for (const char* source : {"Author", "SELECT DISTINCT AuthorID, Name, Born FROM Author"}) {
        Recordset authors = database.OpenRecordset(source);
        // The pattern matches rows 0 and 3, Zed and ZED. Next and Previous leave out the current
        // row, and a search that fails stays put: after the second Next fails at 3, Previous still
        // finds 0.
        const auto find = [&](FindFrom from) {
            return authors.Find(from, "Name Like ?", {"z*"}) ? authors.AbsolutePosition() : -1;
        };
        EXPECT_EQ(find(FindFrom::Next), 3) << source;
        EXPECT_EQ(find(FindFrom::Next), -1);
        EXPECT_EQ(find(FindFrom::Previous), 0);
        EXPECT_EQ(find(FindFrom::Previous), -1);
        EXPECT_EQ(find(FindFrom::Last), 3);
        EXPECT_EQ(find(FindFrom::First), 0);
        EXPECT_TRUE(authors.Find(FindFrom::First, "DateDiff('d', Born, #12/15/26#) = 0"));
        EXPECT_EQ(authors["Name"], Value("Émile"));
    }
}

TEST_F(Cursor, AddsEditsAndDeletes)
{
    Recordset books = database.OpenRecordset(
        "SELECT Book.*, Copies * Price As Worth FROM Book WHERE AuthorID = ? ORDER BY BookID", {2});
    books.AddNew();
    EXPECT_EQ(books.AbsolutePosition(), -1);
    EXPECT_EQ(books["Title"], Value("Untitled"));
    EXPECT_EQ(books["Added"], Value(At("2026-12-16")));
    books.SetField("AuthorID", 2);
    books.SetField("BookID", 1);
    books.SetField("Copies", Amount("0.5"));
    books.SetField("Price", "19.99");
    EXPECT_ERROR(books.SetField("Worth", 1), ReadOnly);
    // Author 2 has a book 1 already. The failed Update keeps the new row and its fields, so
    // correcting the number is enough to save it.
    EXPECT_ERROR(books.Update(), DuplicateKey);
    books.SetField("BookID", -3);
    books.Update();
    // The new row goes to the end, although -3 would sort before the other two books. Its Worth is
    // worked out on saving: 0.5 * 19.99 = 9.995.
    EXPECT_EQ(books.AbsolutePosition(), 2);
    EXPECT_EQ(books.ValueAt(2, books.ColumnIndex("Worth")), Value(Amount("9.995")));

    // Only the fields that were set are written, and a row stays although it leaves the selection.
    books.Edit();
    books.SetField("AuthorID", 3);
    Database::Open(path).ExecuteStrict("UPDATE Book SET Title = 'Theirs' WHERE BookID = -3");
    books.Update();
    EXPECT_EQ(books["AuthorID"], Value(3));
    EXPECT_EQ(books.ValueAt(2, 2), Value("Theirs"));

    books.Edit();
    books.SetField("Title", "Dropped");
    // Moving away drops the edit under way, so 'Dropped' is not written.
    books.MoveFirst();
    books.Delete();
    // After Delete there is no current record, even though rows remain. 'Two' has moved up from
    // place 1 to 0.
    EXPECT_TRUE(books.Eof());
    EXPECT_EQ(books.ValueAt(0, 2), Value("Two"));
    EXPECT_EQ(Rows(database, "SELECT Title FROM Book"), "Null; Two; Theirs");
}

TEST_F(Cursor, ARowThatAnotherUserDeletedIsNotMistakenForItsSuccessor)
{
    Recordset books = database.OpenRecordset("Book");
    books.Edit();
    books.SetField("Title", "Mine");
    Database other = Database::Open(path);
    // This is the row being edited. Update must fail instead of writing 'Mine' into the row added
    // next; the lost row keeps its place, with Null in its fields.
    other.ExecuteStrict("DELETE FROM Book WHERE AuthorID = 1");
    other.ExecuteStrict("INSERT INTO Book (AuthorID, BookID) VALUES (4, 1)");

    EXPECT_ERROR(books.Update(), RecordDeleted);
    books.MoveFirst();
    EXPECT_TRUE(books.RowIsGone());
    EXPECT_TRUE(books["BookID"].IsNull());
}

TEST_F(Cursor, ALookupJoinShowsFreshRowsButAFanOutIsASnapshot)
{
    // Each book has one author, so a row here is a book with its author looked up. Below, author 2
    // appears once for each of two books. Neither join can be edited.
    Recordset joined = database.OpenRecordset(kBooksWithAuthors);
    Recordset fanned =
        database.OpenRecordset("SELECT Name FROM Author INNER JOIN Book ON Author.AuthorID = Book.AuthorID");
    database.ExecuteStrict("UPDATE Author SET Name = 'New'");
    joined.MoveLast();
    fanned.MoveLast();
    EXPECT_EQ(joined["Name"], Value("New"));
    EXPECT_EQ(fanned["Name"], Value("Émile"));
    EXPECT_ERROR(joined.Edit(), ReadOnly);
    EXPECT_ERROR(fanned.AddNew(), ReadOnly);
}

TEST_F(Cursor, ReadsAndSearchesManyRows)
{
    // Each round doubles the books of author 2. With count from 2 to 4096 that is twelve rounds,
    // from 2 books to 8192, numbered without gaps.
    for (int count = 2; count < 5000; count *= 2) {
        database.ExecuteStrict(
            "INSERT INTO Book SELECT AuthorID, BookID + ? AS BookID, 'No ' & BookID + ? AS Title "
            "FROM Book WHERE AuthorID = 2",
            {count, count});
    }
    Recordset books = database.OpenRecordset(kBooksWithAuthors + " AND a.AuthorID = 2 ORDER BY BookID DESC");
    ASSERT_EQ(books.RecordCount(), 8192);
    // Row 0 is book 8192, so row 5000 is book 8192 - 5000 = 3192.
    EXPECT_EQ(books.ValueAt(5000, 0), Value("No 3192"));
    EXPECT_TRUE(books.Find(FindFrom::First, "Title Like 'no 3?' And Year = '2026'"));
    EXPECT_EQ(books["Title"], Value("No 39"));

    database.ExecuteStrict("DELETE FROM Book WHERE BookID = 4");
    std::vector<int> positions(8192);
    // Filled from the back, the positions run from 8191 down to 0, and so the books from 1 up. The
    // deleted book 4 still has a position, but ReadRows passes over it.
    std::iota(positions.rbegin(), positions.rend(), 0);
    QStringList titles;
    books.ReadRows(positions, {"Name", "Title"}, [&](const Values& row) { titles += row[1].ToText(); });
    EXPECT_EQ(titles.size(), 8191);
    EXPECT_EQ(titles.first(4), (QStringList{"One", "Two", "No 3", "No 5"}));
    EXPECT_EQ(titles.last(), "No 8192");
}

} // namespace
} // namespace tarn
