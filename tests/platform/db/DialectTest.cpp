/*
 * Runs statements in the program's SQL dialect against a small library of authors and books and
 * compares values, types, row order and errors. Most tests go through database, which translates
 * the dialect; a separate Connection on the same path writes values as another program might, to
 * show how they are read back. Stored queries are made through structure. The clock and named
 * values come from the global gSqlEnvironment, so a test that sets them must reset them when it
 * ends.
 */
#include "Library.h"
#include "platform/db/Environment.h"
#include "platform/db/Literals.h"
#include "platform/db/engine/Connection.h"

#include <QScopeGuard>

namespace tarn {
namespace {

using Dialect = Library;

// Each expression is run as a SELECT without a table, so a case needs no rows unless it has a
// subquery. The clock stands at 2026-12-16, which is why Date() + 1 is the 17th.
TEST_F(Dialect, ExpressionsHaveTheirValueAndType)
{
    // & takes Null as empty text while + passes it on, and True counts as -1. CCur(0.0001) * 2.5
    // is 0.00025 and goes to the even 0.0002, whereas Cents takes 0.005 up to 0.01. DateDiff
    // counts boundaries crossed, so one second from 10:00:59 to 10:01:00 is a minute. It also goes
    // by the clock on the wall: 1 AM to 4 AM is 180 minutes even on a day when summer time begins.
    // In a Like pattern * and ? are wildcards, but #, _, % and brackets stand for themselves.
    const std::pair<const char*, Value> cases[] = {
        {"'a' & Null & 1 & \"b\"\"\"", "a1b\""},
        {"'Bob' + '''' + 's'", "Bob's"},
        {"'a' + Null", {}},
        {"'on ' & #1/2/26#", "on 1/2/2026"},
        {"50/100", 0.5},
        {"1/0", {}},
        {"1 + 2 * 3 - -4", 11},
        {"True + 0", -1},
        {"1 < 2", true},
        {"Not 1 = 1 Or 2 Between 1 And 3", true},
        {"0.11 - 0.10 >= 0.01", true},
        {"0.08875", 0.08875},
        {"CCur(1234567.89) - 1234567.88", Amount("0.01")},
        {"CCur(1000) * 0.08875", Amount("88.75")},
        {"CCur(0.0001) * 2.5", Amount("0.0002")},
        {"CCur(10) / 4", 2.5},
        {"Abs(CCur(-2.5))", Amount("2.5")},
        {"Cents(CCur(0.5) * 2.0099) & ' ' & Cents(CCur(0.005)) & ' ' & Cents(CCur(-0.015))", "1 0.01 -0.02"},
        {"Cents(CCur(162.38) * 17.5 / 100) & ' ' & Cents(CCur(0.2) * 7.5 / 100)", "28.42 0.02"},
        {"Cents(2 * 3) + Cents(CCur(1) * Null)", {}},
        {"CInt(0.5) & CInt(1.5) & CInt(2.5) & CInt(-2.5) & CInt(45/30)", "022-22"},
        {"CInt(50/0.6)/100", 0.83},
        {"IIf(IsNull(Null), 0, CCur(1))", Currency()},
        {"IIf(Null = 1, 'yes', 'no')", "no"},
        {"Val(Mid$('Net 30', 4)) & Val(Mid$('Due Upon Receipt', 4)) & Val(Null)", "3000"},
        {"Left('Émile', 2) & Len('Émile')", "Ém5"},
        {"DateDiff('n', #10:00:59#, #10:01:00#)", 1},
        {"DateDiff('d', #12/15/26 11:59 PM#, Now())", 1},
        {"DateDiff('d', #12/31/1899#, #1/1/1800 1:00#)", -36523},
        {"DateDiff('n', #3/8/26 1:00 AM#, #3/8/26 4:00 AM#)", 180},
        {"DateAdd('d', #12/16/26#, 30)", At("2027-01-15")},
        {"DateAdd('m', 1, #1/31/27#)", At("2027-02-28")},
        // A moment beyond the years of a file is no date.
        {"IsNull(DateAdd('d', 3000000, Now())) And IsNull(DateAdd('d', -740000, Now())) And "
         "IsNull(DateAdd('m', 1e9, Now())) And IsNull(Date() + 9999999) And IsNull(DateAdd('d', Now(), 3e6))",
         true},
        {"DateAdd('d', 2000000, #12/14/26#)", At("7502-10-08")},
        {"Date() + 1", At("2026-12-17")},
        {"#12:30 AM#", At("1899-12-30 00:30")},
        {"Format(#1/2/30 12:05 PM#, 'd.m.yyyy h:nn AM/PM')", "2.1.1930 12:05 PM"},
        {"Format(#1/2/29 0:05:09#, 'mm\\/dd\\/yy h\\:mm\\:ss AM/PM')", "01/02/29 12:05:09 AM"},
        {"'ÉCOLE' = 'école'", true},
        {"'école' = 'ecole'", false},
        {"'École' Like 'é?O*'", true},
        {"'abcabd' Like '*abd'", true},
        {"'a1' Like 'a#' Or 'ab' Like 'a_' Or 'ab' Like 'a%' Or 'a' Like '[a]'", false},
        {"'50% [a]_#' Like '*% [a]_#'", true},
        {"'B' In ('a', 'b')", true},
        {"'x' Not In (SELECT Title FROM Book)", true},
    };
    // The column title in the last case holds a Null, which in standard SQL would make Not In
    // unknown; here the answer is True.
    for (const auto& [expression, value] : cases)
        EXPECT_EQ(database.Lookup(QString("SELECT ") + expression), value) << expression;
}

TEST_F(Dialect, ADateThatAnotherProgramStoredAsNoDateIsReadAsNullButATextMustBeADate)
{
    // Written through a plain connection, past the dialect, since the text is no date for the
    // field Born.
    Connection(path).Run("UPDATE Author SET Born = 'hello' WHERE AuthorID = 1");
    EXPECT_EQ(Rows(database, "SELECT Born, Format(Born, 'yyyy'), DateDiff('yyyy', Born, Now()), "
                             "DateAdd('d', 1, Born), Born + 1, IsDate(Born) FROM Author WHERE AuthorID < 3"),
              "Null|Null|Null|Null|Null|False; "
              "2026-12-15 23:59:59|2026|0|2026-12-16 23:59:59|2026-12-16 23:59:59|True");
    // Author 1 now has no date and so meets no comparison, and author 2 lies one day back, which
    // is not below 1.
    EXPECT_EQ(Rows(database, "SELECT AuthorID FROM Author WHERE DateDiff('d', Born, Now()) < 1"), "3; 4");
    // A text written in the statement and a text field such as Name are both refused, unlike the
    // bad value in a date field above.
    for (const char* text : {"DateDiff('d', 'hello', Now())", "DateAdd('d', 1, Name) FROM Author"})
        EXPECT_ERROR(database.Select(QString("SELECT ") + text), TypeMismatch) << text;
}

// As a page reads it, so that the page shows it blank rather than fail: a whole number that its own field
// holds, or none. Fits says the same, and a join finds no row by a key that does not fit, even one that
// another program keyed alike; a table that a statement makes holds such a value, and reads it as none too.
TEST_F(Dialect, AWholeNumberThatItsFieldCannotHoldIsReadAsNull)
{
    Connection careless(path);
    careless.Run("PRAGMA foreign_keys = OFF");
    careless.Run("PRAGMA ignore_check_constraints = ON");
    // Gives the joins below an author to find at these keys. The last key is beyond a Long, so a
    // book with the same number must still find nobody.
    for (const char* far : {"7", "32768", "2147483647", "2147483648"})
        careless.Run(QString("INSERT INTO Author (AuthorID, Name) VALUES (%1, 'Far')").arg(far));
    // An Integer ends at 32767 and a Long at 2147483647, so 32768 is Null as BookID and a number
    // as AuthorID. A fraction such as 1.5 is not rounded but read as Null, while 7.0 is simply 7.
    const struct {
        const char* stored;
        const char* integer; // as BookID, an Integer, reads it, and Fits of it
        const char* whole;   // as AuthorID, a Long, reads it, and Fits of it
        const char* joined;  // the authors whose key equals it
    } cases[] = {
        {"'one'", "Null|False", "Null|False", "0"},
        {"X'0001'", "Null|False", "Null|False", "0"},
        {"1e300", "Null|False", "Null|False", "0"},
        {"-9.3e18", "Null|False", "Null|False", "0"},
        {"1.5", "Null|False", "Null|False", "0"},
        {"'12'", "12|True", "12|True", "0"},
        {"7", "7|True", "7|True", "1"},
        {"7.0", "7|True", "7|True", "1"},
        {"32767", "32767|True", "32767|True", "0"},
        {"-32768", "-32768|True", "-32768|True", "0"},
        {"32768", "Null|False", "32768|True", "1"},
        {"-32769", "Null|False", "-32769|True", "0"},
        {"2147483647", "Null|False", "2147483647|True", "1"},
        {"-2147483648", "Null|False", "-2147483648|True", "0"},
        {"2147483648", "Null|False", "Null|False", "0"},
        {"-2147483649", "Null|False", "Null|False", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The same value goes into both fields, so one row shows how the narrow and the wide field
        // read it.
        careless.Run(QString("UPDATE Book SET BookID = %1, AuthorID = %1 WHERE Title = 'One'").arg(c.stored));
        EXPECT_EQ(Rows(database, "SELECT BookID, Fits(BookID) FROM Book WHERE Title = 'One'"), c.integer);
        EXPECT_EQ(Rows(database, "SELECT AuthorID, Fits(AuthorID) FROM Book WHERE Title = 'One'"), c.whole);
        // A line stands only with its own number: its amount is Null exactly where the number reads as none.
        const auto none = [](QString read) { return read.startsWith("Null|") ? "True" : "False"; };
        EXPECT_EQ(Rows(database,
                       "SELECT IsNull(LineAmount(Copies, Price, BookID)), IsNull(LineAmount(Copies, "
                       "Price, AuthorID)) FROM Book WHERE Title = 'One'"),
                  QString(none(c.integer)) + u'|' + none(c.whole));
        EXPECT_EQ(Rows(database,
                       "SELECT Count(*) FROM Book, Author WHERE Author.AuthorID = Book.AuthorID AND "
                       "Title = 'One'"),
                  c.joined);
        // A left join keeps the book even without an author, so counting the rows with a name must
        // agree with the inner join above.
        EXPECT_EQ(Rows(database, "SELECT Count(*) FROM Book LEFT JOIN Author ON Author.AuthorID = "
                                 "Book.AuthorID WHERE Title = 'One' AND Not IsNull(Author.Name)"),
                  c.joined);
    }
    // The last case left -2147483649 in both fields. The new table holds it too, as joining it to
    // an empty text shows, although both fields read as Null.
    database.ExecuteStrict("SELECT AuthorID, BookID INTO Made FROM Book WHERE Title = 'One'");
    EXPECT_EQ(Rows(database, "SELECT AuthorID, BookID, AuthorID & '' FROM Made"), "Null|Null|-2147483649");
}

// LineAmount judges a stored quantity and rate once, as they are stored, and gives what reading each apart,
// multiplying and rounding to the cent gives: Null where either cannot be read or the product is too large.
TEST_F(Dialect, ALineAmountIsTheRoundedProductOfWhatCanBeRead)
{
    Connection careless(path);
    careless.Run("PRAGMA ignore_check_constraints = ON");
    // The long way to the same result, as a yardstick for LineAmount. The size is tested in
    // doubles first, because a product of amounts beyond their range is an Overflow error and not
    // Null.
    const QString apart = "IIf(Fits(Copies) And Fits(Price) And Not IsNull(Copies) And Not IsNull(Price), "
                          "IIf(Abs(CDbl(Copies) * CDbl(Price)) >= " +
                          QString::number(Currency::kMostStored, 'f', 3) +
                          ", Null, Cents(CCur(Copies) * Price)), Null)";
    // 0.5 x 0.01 is 0.005 and becomes 0.01, the negative likewise -0.01. The limit is
    // 500000000000: 1000000 x 499999.99 stays just below it, and 1000000 x 500000 reaches it and
    // is Null.
    const struct {
        const char* copies;
        const char* price;
        const char* amount;
    } cases[] = {
        {"0.83", "75", "62.25"},
        {"0.5", "0.01", "0.01"},
        {"-0.5", "0.01", "-0.01"},
        {"1.5", "0.0001", "0"},
        {"3", "'2 each'", "Null"},
        {"'one'", "1", "Null"},
        {"2", "X'01'", "Null"},
        {"1e300", "1", "Null"},
        {"2", "5e11", "Null"},
        {"Null", "5", "Null"},
        {"4", "Null", "Null"},
        {"1000000", "499999.99", "499999990000"},
        {"1000000", "500000", "Null"},
        {"-1000000", "500000", "Null"},
        {"2000000", "250000.0001", "Null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 x %2").arg(c.copies, c.price).toStdString());
        careless.Run(
            QString("UPDATE Book SET Copies = %1, Price = %2 WHERE Title = 'One'").arg(c.copies, c.price));
        EXPECT_EQ(Rows(database, "SELECT LineAmount(Copies, Price) FROM Book WHERE Title = 'One'"), c.amount);
        EXPECT_EQ(Rows(database, "SELECT " + apart + " FROM Book WHERE Title = 'One'"), c.amount);
    }
    // KnownSum, unlike Sum, is Null once a term is; both are Null beyond the limit of money.
    const QString sums = "SELECT KnownSum(LineAmount(Copies, Price)) & '|' & Sum(LineAmount(Copies, Price)) "
                         "FROM Book";
    // The last case left One with a product that is too large. Sum passes over it and gives the
    // 0.83 x 75 of Two, but KnownSum gives Null, which & shows as nothing.
    EXPECT_EQ(Rows(database, sums), "|62.25");
    careless.Run("UPDATE Book SET Copies = 2, Price = 10 WHERE Title = 'One'");
    // Now every term is known: 2 x 10 for One, 62.25 for Two, and 0 for the book without a title.
    EXPECT_EQ(Rows(database, sums), "82.25|82.25");
    careless.Run("UPDATE Book SET Copies = 1000000, Price = 499999.99 WHERE Title = 'One'");
    careless.Run("UPDATE Book SET Copies = 1000000 WHERE Title = 'Two'");
    // Each amount is within the limit, but 499999990000 + 75000000 is 500074990000, so both sums
    // are Null.
    EXPECT_EQ(Rows(database, sums), "|");
    // The quantity and the rate must be fields of their own kinds in this order, not numbers in
    // the statement, and the third argument must be a whole-number field.
    for (const char* wrong : {"LineAmount(Price, Copies)", "LineAmount(1, Price)", "LineAmount(Copies, 2)",
                              "LineAmount(Copies, Price, Title)", "LineAmount(Copies, Price, InPrint)",
                              "LineAmount(Copies, Price, 1)"})
        EXPECT_THROW(database.Lookup(QString("SELECT %1 FROM Book").arg(wrong)), Error) << wrong;
}

TEST_F(Dialect, AYesNoThatAnotherProgramStoredAsOneIsYes)
{
    Connection(path).Run("UPDATE Book SET InPrint = 1 WHERE BookID = 1 AND AuthorID = 2");
    EXPECT_EQ(Rows(database, "SELECT Count(*) FROM Book WHERE InPrint = True"), "3");
    // The second half would catch a comparison with the raw number, as the stored 1 is not the -1
    // that True stands for.
    EXPECT_EQ(Rows(database, "SELECT Count(*) FROM Book WHERE InPrint = False Or InPrint <> True"), "0");
}

// Read from the file, compared in a statement, or converted from a text: any value but 0 is Yes, however
// small.
TEST_F(Dialect, EveryReadingOfAYesNoFollowsOneRule)
{
    // Two books have BookID 1, so the author is needed to single one out.
    const QString book = " FROM Book WHERE BookID = 1 AND AuthorID = 2";
    // Texts and blobs count as Yes even where they look empty of meaning, as X'00' does; 0.0 and
    // -0.0 are No like 0.
    const std::pair<const char*, bool> stored[] = {
        {"1", true},     {"0.00001", true}, {"1e-300", true}, {"'x'", true},
        {"X'00'", true}, {"0.0", false},    {"-0.0", false},  {"0", false},
    };
    for (const auto& [value, yes] : stored) {
        SCOPED_TRACE(value);
        Connection(path).Run(
            QString("UPDATE Book SET InPrint = %1 WHERE BookID = 1 AND AuthorID = 2").arg(value));
        EXPECT_EQ(Rows(database, "SELECT InPrint" + book), yes ? "True" : "False");
        EXPECT_EQ(Rows(database, "SELECT Count(*)" + book + " AND InPrint = True"), yes ? "1" : "0");
        EXPECT_EQ(Rows(database, "SELECT Count(*)" + book + " AND InPrint <> False"), yes ? "1" : "0");
    }
    // The word no is Yes, because it is not a number equal to 0. Blanks around a zero, its sign
    // and its exponent make no difference.
    const std::pair<const char*, bool> texts[] = {{"0.00001", true}, {"1e-300", true}, {"no", true},
                                                  {"0.0", false},    {" 0 ", false},   {"-0e5", false}};
    for (const auto& [text, yes] : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Value(text).ToBool(), yes);
        database.ExecuteStrict("UPDATE Book SET InPrint = ? WHERE BookID = 1 AND AuthorID = 2", {text});
        // The same text is stored and then compared as a parameter, so the row is found just when
        // both conversions agree.
        EXPECT_EQ(Rows(database, "SELECT Count(*)" + book + " AND InPrint = ?", {Value(text)}), "1");
        EXPECT_EQ(Rows(database, "SELECT InPrint" + book), yes ? "True" : "False");
    }
}

TEST_F(Dialect, SelectionsGiveTheirRowsInOrder)
{
    // Names compare without regard to case, so DISTINCT keeps one of Zed and ZED, and the two stay
    // in the same order even under DESC. É sorts between a and Z, not after Z as its code would
    // put it. 1.5 x 0.0001 is 0.00015 and shows as 0.0002, the even neighbour. The dates in the
    // last case span 1930 to 2029, the century that years of two digits stand for.
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT Name FROM Author ORDER BY Name", "adam; Émile; Zed; ZED"},
        {"SELECT Name AS N FROM Author ORDER BY N DESC", "Zed; ZED; Émile; adam"},
        {"SELECT DISTINCT Name FROM Author", "adam; Émile; Zed"},
        {"SELECT TOP 1 Name FROM Author ORDER BY Born DESC", "ZED"},
        {"SELECT Title FROM Book", "Null; One; Two"},
        {"SELECT Copies, Copies * Price FROM Book", "1.5|0.0002; 123456.78|1234.5678; 0.83|62.25"},
        {"SELECT Sum(Copies), Sum(Price), Count(*), Count(Title), Max(Title) FROM Book",
         "123459.11|75.0101|3|2|Two"},
        {"SELECT Title FROM Book WHERE InPrint = True AND InPrint = -1 AND Price > 0.01", "Two"},
        {"SELECT Count(*), 7 FROM Author GROUP BY Name, 7 HAVING Count(*) > 1", "2|7"},
        {"SELECT Name, Title FROM Author a LEFT JOIN Book b ON a.AuthorID = b.AuthorID WHERE a.AuthorID > 1",
         "Émile|One; Émile|Two; adam|Null; ZED|Null"},
        {"SELECT Name FROM Author a WHERE EXISTS (SELECT * FROM Book WHERE AuthorID = a.AuthorID)",
         "Zed; Émile"},
        {"SELECT Price FROM Book UNION SELECT 75 UNION SELECT 2", "0.0001; 0.01; 2; 75"},
        {"SELECT Born FROM Author WHERE Born Not Between #1/1/30# And #12/31/29#",
         "1928-03-04 00:00:00; 2051-01-02 13:05:00"},
    };
    for (const auto& [selection, rows] : cases)
        EXPECT_EQ(Rows(database, selection), rows) << selection;
}

TEST_F(Dialect, DayRangesAgreeWithTheCountOfDays)
{
    // Adding 0 changes the form of the condition but not its value. Both forms must pick the same
    // authors for each of the five symbols and four counts, however the bare form is carried out.
    for (const char* symbol : {"=", "<", "<=", ">", ">="}) {
        for (const int days : {-1, 0, 1, 2}) {
            const QString selection = "SELECT Name FROM Author WHERE DateDiff('d', Born, Now())%1 %2 %3";
            EXPECT_EQ(Rows(database, selection.arg("", symbol).arg(days)),
                      Rows(database, selection.arg(" + 0", symbol).arg(days)))
                << symbol << days;
        }
    }
}

TEST_F(Dialect, ParametersAndLiteralsCarryAnyValue)
{
    // Holds quotes, a comment mark, a question mark, a date sign and a zero character, each of
    // which would break or cut short a statement if it were copied in as it is.
    const QString hostile = QString("\"'); -- ? #1#") + QChar(0) + "é";
    for (const Value& value :
         Values{{}, true, 7, 0.1, Amount("-12.3456"), At("1928-01-02 03:04:05"), hostile, ""})
        EXPECT_EQ(database.Lookup("SELECT ?", {value}), value);
    EXPECT_EQ(database.Lookup("SELECT " + TextLiteral(hostile)), Value(hostile));
    // These years lie on both sides of 1930 and 2029, so a literal written with two digits for the
    // year would bring 1928 back as 2028.
    for (const char* moment :
         {"1928-01-02", "1930-01-01 00:00:01", "2029-12-31 12:00", "2051-06-07 23:59:59"})
        EXPECT_EQ(database.Lookup("SELECT " + DateLiteral(At(moment))), Value(At(moment)));

    // One placeholder and 1999 repeats make 2000, the number of values passed. Zed and ZED both
    // equal zed, which leaves two authors.
    const QString manyNames =
        "SELECT Count(*) FROM Author WHERE Name <> ?" + QString(" AND Name <> ?").repeated(1999);
    EXPECT_EQ(database.Lookup(manyNames, Values(2000, "zed")), Value(2));
}

TEST_F(Dialect, StoredQueriesBuildOnEachOtherAndKeepTheirOrder)
{
    const QString text = "SELECT Title, Copies * Price AS Worth FROM Book ORDER BY Price DESC;";
    // Names a query that does not exist yet, and in other letter case, so names must be looked up
    // when the query is run. It has no order of its own and takes over the order by price from
    // Worths.
    structure.CreateQuery("Titled", "SELECT Worth FROM worths WHERE Title Is Not Null");
    structure.CreateQuery("Worths", text);
    EXPECT_EQ(Rows(database, "Titled"), "62.25; 1234.5678");
    // The text comes back exactly as it was given, with its semicolon.
    EXPECT_EQ(structure.QueryText("WORTHS"), text);
}

// A quantity stored as a Single, such as 0.83, counts as the decimal that it was.
TEST_F(Dialect, AStoredQueryNamesAValueThatTheLayersAboveGive)
{
    // TaxPercent is no field of Book. Until something supplies the name, reading Tax is an error.
    structure.CreateQuery(
        "Charged", "SELECT Title, Cents(CCur(Copies) * Price) AS Worth, Cents(Sum(CCur(Copies) * Price) * "
                   "[TaxPercent] / 100) AS Tax FROM Book WHERE Title = 'Two' GROUP BY Title");
    EXPECT_THROW(database.Lookup("SELECT Tax FROM Charged"), Error);

    Value percent = Amount("17.5");
    // Offers a value for Title as well, to show that a field goes before a named value of the same
    // name.
    gSqlEnvironment.namedValue = [&](const QString& name) {
        return name == "TaxPercent" || name == "Title" ? std::optional(percent) : std::nullopt;
    };
    // The hook is global and refers to a local variable, so it must be gone before this test
    // returns.
    const auto reset = qScopeGuard([] { gSqlEnvironment.namedValue = nullptr; });
    // 62.25 x 17.5 / 100 is 10.89375 and gives 10.89; at 20 percent it is 12.45.
    EXPECT_EQ(Rows(database, "SELECT Worth, Tax FROM Charged"), "62.25|10.89");
    percent = 20;
    EXPECT_EQ(Rows(database, "SELECT Tax FROM Charged"), "12.45");
    EXPECT_EQ(Rows(database, "SELECT Title FROM Charged"), "Two");
    // Cents takes the division by 100 above but refuses one by 0.5.
    EXPECT_THROW(database.Lookup("SELECT Cents(CCur(1) / 0.5)"), Error);
}

// A connection keeps what it has translated, but a statement run again reads the clock, the stored queries
// and the values of the layers above as they are now.
TEST_F(Dialect, AStatementRunAgainFollowsWhatItReads)
{
    structure.CreateQuery("Titles", "SELECT Title FROM Book WHERE BookID = 1 ORDER BY AuthorID");
    EXPECT_EQ(Rows(database, "SELECT Count(*) FROM Titles"), "2");
    // The query is changed through a second database on the same file, so the first must notice a
    // change that it did not make itself.
    Structure(Database::Open(path)).SetQueryText("Titles", "SELECT Title FROM Book WHERE BookID = 2");
    EXPECT_EQ(Rows(database, "SELECT Count(*) FROM Titles"), "1");

    DateTime now = At("2026-12-20 10:00:00");
    Value least = 1;
    gSqlEnvironment.now = [&] { return now; };
    gSqlEnvironment.namedValue = [&](const QString& name) {
        return name == "Least" ? std::optional(least) : std::nullopt;
    };
    const auto reset = qScopeGuard([] {
        gSqlEnvironment.now = nullptr;
        gSqlEnvironment.namedValue = nullptr;
    });
    // Leaves out Added, which is filled from the clock as it stands at the insert.
    const QString insert = "INSERT INTO Book (AuthorID, BookID) VALUES (3, ?)";
    const QString read = "SELECT Count(*) FROM Book WHERE Copies > Least";
    const QString today = "SELECT Max(BookID) FROM Book WHERE Added < Now() - 0.5";
    database.ExecuteStrict(insert, {1});
    // Two books have more than 1 copy. The book just added is not yet half a day old, so no row
    // qualifies and Max is Null.
    EXPECT_EQ(Rows(database, read) + ' ' + Rows(database, today), "2 Null");
    now = At("2026-12-21 10:00:00");
    least = 100;
    database.ExecuteStrict(insert, {2});
    // With the limit at 100 one book remains. A day later the first new book is old enough and the
    // second is not; a clock kept from the earlier insert would give 2.
    EXPECT_EQ(Rows(database, read) + ' ' + Rows(database, today), "1 1");
}

TEST_F(Dialect, BadStatementsAreErrorsThatRepeatNoValue)
{
    // A query that reads itself can be created; the error comes when it is run.
    structure.CreateQuery("Loop", "SELECT * FROM Author, Loop");
    structure.CreateQuery("Prying", "SELECT * FROM Author IN 'other.db'");
    structure.CreateQuery("Grown0", "SELECT AuthorID AS N FROM Author");
    // Each query names N of the one before three times, so written out in full Grown30 would need
    // 3 to the power of 30 copies, about 206 million million. It must be refused before it grows
    // that far.
    for (int i = 1; i <= 30; ++i)
        structure.CreateQuery(QString("Grown%1").arg(i),
                              QString("SELECT N + N + N AS N FROM Grown%1").arg(i - 1));

    // The long repeats must end in a syntax error instead of exhausting the stack. An amount ends
    // near 922337203685477, so doubling 800000000000000 overflows.
    const std::pair<QString, int> cases[] = {
        {"", Error::Syntax},
        {"SELECT 'secret", Error::Syntax},
        {"SELECT 1 'secret'", Error::Syntax},
        {"SELECT #2/30/26#", Error::Syntax},
        {"SELECT 1; DELETE FROM Author", Error::Syntax},
        {"SELECT load_extension('secret')", Error::Syntax},
        {"SELECT AuthorID FROM Author, Book", Error::Syntax},
        {"SELECT " + QString("(").repeated(100000), Error::Syntax},
        {"SELECT 1" + QString("+1").repeated(100000), Error::Syntax},
        {"SELECT " + QString("- NOT ").repeated(100000), Error::Syntax},
        {"SELECT 1" + QString(" UNION SELECT 1").repeated(10000), Error::Syntax},
        {"SELECT * FROM " + QString("(").repeated(100000), Error::Syntax},
        {"Loop", Error::Syntax},
        {"Prying", Error::Syntax},
        {"Grown30", Error::Syntax},
        {"Nowhere", Error::NoSuchTable},
        {"SELECT A + 1 AS A FROM Author", Error::NoSuchItem},
        {"SELECT ?", Error::InvalidArgument},
        {"SELECT CCur('secret')", Error::TypeMismatch},
        {"SELECT CCur(800000000000000) * 2", Error::Overflow},
    };
    for (const auto& bad : cases) {
        const Error error = ErrorOf([&] { database.Select(bad.first); });
        // Some statements run to hundreds of thousands of characters, so just the first 60 are
        // printed when a case fails.
        EXPECT_EQ(error.Number(), bad.second) << bad.first.left(60).toStdString() << ": " << error.what();
        // The word secret stands for a user's data in the statements above, and an error's
        // description must not carry it along.
        EXPECT_FALSE(error.Description().contains("secret")) << error.what();
    }
}

} // namespace
} // namespace tarn
