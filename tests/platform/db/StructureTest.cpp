/*
 * Checks changes to tables, fields, relations and queries: that they read back as defined, keep
 * the rows and their numbering, and are undone with their transaction. Changes go through the
 * fixture's structure object, and results are often read through a second connection, which has to
 * notice that the file has changed. The books that refer to authors are the touchstone, as a
 * careless rebuild of a table would delete or orphan them.
 */
#include "Library.h"

namespace tarn {
namespace {

using Restructuring = Library;

TEST_F(Restructuring, DefinitionsReadBackAsTheyWereMade)
{
    // Quotes of both kinds stand in the names and in a default, so each has to be escaped on the
    // way into SQL and come back unchanged.
    const TableDef table{"Odd \"one\"",
                         {{"Code", FieldType::Long},
                          {"It's", FieldType::Text, 5, true, "\"a'\"\"\""},
                          {"Ratio", FieldType::Double, 0, false, "-1.5"},
                          {"Seen", FieldType::DateTime, 0, false, "Now()"}},
                         {"Code"},
                         {{"ByRatio", {"Ratio", "Seen"}}, {"Once", {"It's"}, true}}};
    structure.CreateTable(table);
    // A new connection knows the table from the file alone.
    EXPECT_EQ(Structure(Database::Open(path)).Table(table.name), table);
    EXPECT_EQ(structure.TableNames(), (QStringList{"Author", "Book", table.name}));
    EXPECT_EQ(structure.Relations(),
              (std::vector<RelationDef>{{"Wrote", "Author", {"AuthorID"}, "Book", {"AuthorID"}, 4096}}));
    EXPECT_ERROR(structure.CreateTable(table), AlreadyExists);
    EXPECT_ERROR(structure.Table("Nowhere"), NoSuchItem);
}

TEST_F(Restructuring, RemakingAFieldLosesNoRelatedRowAndNoCounter)
{
    const Database other = Database::Open(path);
    EXPECT_EQ(Rows(other, "SELECT Name FROM Author WHERE AuthorID = 1"), "Zed");
    // The highest number goes, so that the next author shows whether the counter survived: it must
    // be 5, not 4 again.
    database.Execute("DELETE FROM Author WHERE AuthorID = 4");

    Transaction transaction(database);
    structure.AppendField("Author", {"Name2", FieldType::Text, 4, false, "\"Anon\""});
    // 'Émile' has five letters and the new field holds four, so that row is skipped and stays
    // Null. The default does not fill rows that were there before.
    EXPECT_EQ(database.Execute("UPDATE Author SET Name2 = Name"), 2);
    structure.DeleteField("Author", "Name");
    structure.RenameField("Author", "Name2", "Name");
    structure.SetAllowZeroLength("Author", "Name", true);
    database.ExecuteStrict("INSERT INTO Author (Name) VALUES ('')");
    database.ExecuteStrict("INSERT INTO Author (Born) VALUES (Null)");
    transaction.Commit();

    EXPECT_EQ(Rows(other, "SELECT AuthorID, Name FROM Author"), "1|Zed; 2|Null; 3|adam; 5|; 6|Anon");
    // Author is the parent in a relation that cascades deletes, so dropping its rows while the
    // table is remade would take the books along.
    EXPECT_EQ(Rows(other, "SELECT Count(*) FROM Book"), "3");
    EXPECT_EQ(ErrorOf([&] { database.ExecuteStrict("UPDATE Author SET Name = 'Longer'"); }).Description(),
              "The text is too long for the field 'Name'.");
    // Author 5 has an empty name by now, which the stricter rule would forbid.
    EXPECT_ERROR(structure.SetAllowZeroLength("Author", "Name", false), RuleBroken);
    EXPECT_THROW(structure.DeleteField("Book", "AuthorID"), Error);
    EXPECT_TRUE(database.PassesIntegrityCheck());
}

// A connection keeps what it has prepared; run again, a statement reads the rows and fields as they are now,
// whoever changed them, and fails as a statement prepared afresh fails.
TEST_F(Restructuring, AStatementRunAgainSeesTheStructureAsItIsNow)
{
    const Database other = Database::Open(path);
    const QString name = "SELECT Name FROM Author WHERE AuthorID = ?";
    const QString books = "SELECT Count(*) FROM Book WHERE AuthorID = ?";
    // These two statements are run again below with the same text, once with other parameters and
    // then after the field Name has become a number.
    EXPECT_EQ(Rows(other, name, {1}) + ' ' + Rows(other, books, {2}), "Zed 2");
    EXPECT_EQ(Rows(other, name, {3}) + ' ' + Rows(other, books, {1}), "adam 1");

    database.Execute("DELETE FROM Book WHERE AuthorID = 2 AND BookID = 1");
    structure.AppendField("Author", {"Name2", FieldType::Long});
    EXPECT_EQ(database.Execute("UPDATE Author SET Name2 = AuthorID * 10"), 4);
    structure.DeleteField("Author", "Name");
    structure.RenameField("Author", "Name2", "Name");
    // Author 3 now has 3 * 10 as Name, and author 2 has one book left.
    EXPECT_EQ(Rows(other, name, {3}) + ' ' + Rows(other, books, {2}), "30 1");

    {
        const Transaction abandoned(database);
        structure.DeleteField("Author", "Name");
        // The connection sees its own uncommitted change, so the statement that worked before must
        // fail here. After the rollback it works again.
        EXPECT_ERROR(Rows(database, name, {3}), NoSuchItem);
    }
    EXPECT_EQ(Rows(database, name, {1}) + ' ' + Rows(other, name, {1}), "10 10");
}

TEST_F(Restructuring, RollingBackRestoresTheStructure)
{
    const TableDef before = structure.Table("Book");
    {
        // It goes out of scope without a Commit, which undoes all four changes together.
        const Transaction abandoned(database);
        structure.DeleteRelation("Wrote");
        structure.DeleteField("Book", "Price");
        structure.SetDefaultValue("Book", "Copies", "2");
        structure.CreateQuery("All", "Book");
    }
    EXPECT_EQ(structure.Table("Book"), before);
    EXPECT_TRUE(structure.QueryNames().isEmpty());
    // The relation is enforced again, not merely listed: there is no author 9.
    EXPECT_ERROR(database.ExecuteStrict("UPDATE Book SET AuthorID = 9 WHERE BookID = 2"), MissingParent);
}

TEST_F(Restructuring, ARelationNeedsRowsThatObeyIt)
{
    RelationDef relation = structure.Relations().at(0);
    // This replaces the cascading delete, which matters below: an author with books can then no
    // longer be deleted.
    relation.attributes = RelationDef::kCascadeUpdate;
    structure.DeleteRelation("Wrote");
    // With the relation gone, this leaves the book of author 1 without a parent. Adding the
    // relation has to fail on it and leave no half-made relation behind.
    database.ExecuteStrict("DELETE FROM Author WHERE AuthorID = 1");
    EXPECT_ERROR(structure.AddRelation(relation), MissingParent);
    EXPECT_TRUE(structure.Relations().empty());

    EXPECT_EQ(database.Execute("DELETE FROM Book WHERE AuthorID NOT IN (SELECT AuthorID FROM Author)"), 1);
    structure.AddRelation(relation);
    EXPECT_EQ(database.Execute("DELETE FROM Author"), 2); // the one with books is refused
    // Author 2 is the one left, so the fixed number 7 causes no duplicate, and the two books
    // follow it.
    database.ExecuteStrict("UPDATE Author SET AuthorID = 7");
    EXPECT_EQ(Rows(database, "SELECT AuthorID FROM Book"), "7; 7");
}

} // namespace
} // namespace tarn
