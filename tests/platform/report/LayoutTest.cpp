/*
 * Prints the small report of the fixture and checks the text of each page. A test fills the table
 * with Harvest, calls Print and looks for lines that must stand together, such as a heading above
 * its rows or a total below them. Two tests replace the report file as well: one to check computed
 * money, the other to check that a faulty file is refused with a message that names it.
 */
#include "Orchard.h"

namespace tarn {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;
using Layout = Orchard;

TEST_F(Layout, EveryRowIsPrintedOnceUnderRepeatedHeadings)
{
    // The crates alternate, so Pears get the even numbers and apples the odd ones, 64 each at
    // 1.25, which makes 80.00 a group. The apples still come first: groups are sorted, without
    // regard to case.
    Harvest(128, {"Pears", "apples"});
    const QStringList pages = Print();

    ASSERT_EQ(pages.size(), 4);
    for (int i = 0; i < pages.size(); ++i)
        EXPECT_THAT(pages[i], AllOf(Shows("Label Price\n"), Shows(QString("Page %1 of 4").arg(i + 1))));
    const QString all = pages.join(u'\n');
    // The semicolon that ends each label keeps crate #1 from also matching crate #10.
    for (int i = 0; i < 128; ++i)
        EXPECT_EQ(all.count(QString("crate #%1; $1.25").arg(i)), 1) << i;
    EXPECT_THAT(pages[0], Shows("apples\ncrate #1; $1.25\ncrate #3;"));
    EXPECT_THAT(pages[1], AllOf(Shows("apples (continued)"), Shows("Total for apples $80.00\nPears\n")));
    EXPECT_THAT(pages[3], Shows("Total for Pears $80.00\nGrand Total $160.00"));
}

TEST_F(Layout, NoHeadingOrTotalIsPartedFromItsRows)
{
    QStringList fruits;
    // Eighty fruits share 200 crates, so groups have two or three rows and page ends fall at many
    // different places within them.
    for (int i = 10; i < 90; ++i)
        fruits << QString("Sort %1").arg(i);
    Harvest(200, fruits);

    for (const QString& page : Print()) {
        const QStringList lines = page.split(u'\n');
        // Lines that start with Sort are group headings. One in the second to last place would
        // have no row below it on its page.
        EXPECT_FALSE(lines[lines.size() - 2].startsWith("Sort")) << page.toStdString();
        // A continued heading directly above a total would mean that the total had left its last
        // row behind.
        EXPECT_THAT(page, Not(Shows("(continued)\nTotal")));
    }
}

TEST_F(Layout, LongTextsWrapAndLoseNothing)
{
    // The label covers three ways to break a line: at blanks, at line ends of both kinds, and
    // inside a run of 90 letters without a blank.
    Harvest(1, {"Figs"}, QString("sweet ").repeated(30) + "\r\n\r\nripe\n" + QString(90, u'W'));
    const QString page = Print().value(0);

    EXPECT_EQ(page.count("sweet"), 30);
    EXPECT_EQ(page.count(u'W'), 90);
    // The price stands beside the first line of the wrapped label, not below the whole of it.
    EXPECT_THAT(page, AllOf(Shows("sweet $1.25\nsweet"), Shows("\nripe\n")));
}

// Only another program can store such a text; the layout is not to blame for it.
TEST_F(Layout, ATextThatMakesARowTallerThanAPageIsCutOffAtItsFoot)
{
    Harvest(3, {"Figs"}, QString("pulp ").repeated(20'000));
    const QStringList pages = Print();

    // Each row fills a page of its own, and its text does not run on to the next.
    ASSERT_EQ(pages.size(), 3);
    for (int i = 0; i < pages.size(); ++i) {
        // The ellipsis marks the place of the cut; headings, price and page number are still
        // printed.
        EXPECT_THAT(pages[i], AllOf(Shows("Label Price\n"), Shows(u"pulp\u2026"), Shows("pulp $1.25\n"),
                                    Shows(QString("Page %1 of 3").arg(i + 1))));
    }
    EXPECT_THAT(pages[0], Shows("Figs\npulp"));
    EXPECT_THAT(pages[2], Shows("Total for Figs $3.75\nGrand Total $3.75"));
    // What stays with a cut row stands below it on the same page.
    Harvest(1, {"Figs"}, QString("pulp ").repeated(20'000));
    EXPECT_THAT(Print(), ElementsAre(Shows(u"pulp\u2026\nTotal for Figs $1.25\nGrand Total $1.25")));
    // The cut is not reported as an error.
    EXPECT_TRUE(failures.isEmpty());
}

// A layout that works out money gets the amounts of the invoice: the exact value, rounded once to the cent.
TEST_F(Layout, ProductAndShareAreMoneyToTheCent)
{
    const struct {
        const char* amount;
        const char* factor;
        double rate;
        const char* product;
        const char* share;
    } cases[] = {
        {"0.83", "75.5", 0.175, "62.67", "0.15"},                    // 62.665; 0.14525
        {"10.03", "1", 0.165, "10.03", "1.65"},                      // 1.65495, 1.655 at four decimals
        {"-0.5", "0.01", 0.075, "-0.01", "-0.04"},                   // -0.005; -0.0375
        {"12345785.98", "0.0001", 0.08875, "1234.58", "1095688.51"}, // 1234.578598; 1095688.505725
        {"1.5", "33.3333", 0.123456, "50", "0.19"},                  // 49.99995; 0.185184
    };
    {
        QFile::remove("orchard.db");
        Database database = Database::Create("orchard.db");
        // The first row serves to give the columns their types, Currency for the two amounts and
        // Double for the rate, and is then deleted. Amount and Factor hold four decimals, which
        // the cases respect.
        database.ExecuteStrict("SELECT 'Figs' AS Fruit, ? AS Amount, ? AS Factor, 0.5 AS Rate INTO Crates",
                               {Amount("1"), Amount("1")});
        database.ExecuteStrict("DELETE FROM Crates");
        for (const auto& row : cases)
            database.ExecuteStrict("INSERT INTO Crates VALUES ('Figs', ?, ?, ?)",
                                   {Amount(row.amount), Amount(row.factor), row.rate});
    }
    WriteFile("Harvest.rpt", R"({"table": "Crates",
        "formulas": {"Charge": ["product", "Amount", "Factor"], "Tax": ["share", "Amount", "Rate"],
                     "Levy": ["product", "Amount", "Rate"], "Toll": ["product", "Rate", "Amount"]},
        "columns": [{"heading": "Charge", "text": "{Charge:number}"}, {"heading": "Tax", "text": "{Tax:number}"},
                    {"heading": "Levy", "text": "{Levy:number}"}, {"heading": "Toll", "text": "{Toll:number}"}]})");

    // A product with a Double rate, as the VAT line of an invoice has, is its share.
    const QString page = Print().value(0);
    // The last three columns must agree: Tax is the share, and Levy and Toll are products with the
    // rate as second and as first operand.
    for (const auto& row : cases)
        EXPECT_THAT(page, Shows(QString("\n%1 %2 %2 %2\n").arg(row.product, row.share)));
}

TEST_F(Layout, AFaultNamesTheFileAndWhatIsWrong)
{
    Harvest(1, {"Figs"});
    const auto changed = [](const char* from, const char* to) {
        return QByteArray(kReport).replace(from, to);
    };
    // Puts an entry in front of the title, so that the rest of the report stays valid and the
    // entry alone is at fault.
    const auto with = [&](const QByteArray& entry) { return changed("\"title\"", entry + ", \"title\""); };
    // Each content is paired with a part of the message it must cause. An empty content means that
    // no file is written. Without its colon, "groups" breaks the JSON on the third line of the
    // report, and the message says so. The two formulas A and B need each other, and the pick asks
    // for choice 7 of two.
    const std::pair<QByteArray, QString> cases[] = {
        {"", "was not found"},
        {"[]", "An object is expected"},
        {changed("\"groups\":", "\"groups\""), "Line 3"},
        {changed("{Label}", "{Weight}"), "Crates has no column Weight"},
        {changed("Crates", "Barrels"), "Barrels"},
        {changed("Crates", "SELECT * FROM Crates"), "is not a name"},
        {changed("{Label}", "{Label"), "\"}\" is missing"},
        {changed(":money", ":roman"), "no format \"roman\""},
        {changed("{Label}", "{Label:money}"), "not a number"},
        {changed("\"total\"", "\"totl\""), "\"totl\" has no meaning"},
        {changed("true", "1"), "must be true or false"},
        {with(R"("formulas": {"A": ["round", "B"], "B": ["round", "A"]})"), "in a circle"},
        {with(R"("formulas": {"A": ["product", "Price"]})"), "number of operands"},
        {with(R"("formulas": {"A": ["pick", "'7'", "Price", "Price"]})"), "no choice 7"},
        {with(R"("header": {"text": "x", "size": 0})"), "between 4 and 72"},
        {with(R"("header": {"spaceAbove": 500, "stack": [{"spaceAbove": 500, "text": "x"}]})"), "taller"},
        {with("\"header\": " + QByteArray(99, '[') + QByteArray(99, ']')), "nested too deeply"},
    };
    for (const auto& [content, fault] : cases) {
        QFile::remove("Harvest.rpt");
        if (!content.isEmpty())
            WriteFile("Harvest.rpt", content);
        try {
            // Run throws the fault to its caller, so reaching the next statement means that the
            // file was accepted.
            control->Run();
            ADD_FAILURE() << "accepted: " << fault.toStdString();
        } catch (const Error& error) {
            EXPECT_THAT(error.Description(), AllOf(Shows("Harvest.rpt"), Shows(fault)));
        }
        // A refused report leaves no window open.
        EXPECT_EQ(control->FindReportWindow(), nullptr);
    }
}

} // namespace
} // namespace tarn
