/*
 * Drives the line grid of the Invoices tab as a user would, through clicks and key presses, and
 * compares what the grid shows with what the database then holds. ItemLines builds the data that
 * the tests start from. Each test opens the window, types into cells and reads the outcome back
 * through Lines(), GridRow() or a query. Expected messages are queued with user.Reads or
 * user.Answers before the action that raises them, so those calls must stay ahead of the key press
 * or click.
 */
#include "billing/InvoicesTab.h"
#include "platform/db/engine/Connection.h"

#include <QApplication>
#include <QMenu>

namespace tarn {
namespace {

// The opening of the warning is shared by the tests that store bad line numbers; each appends its
// own list of lines after the \r.
const QString kKeylessWarning = "These invoice lines are numbered as no line can be, so the totals and "
                                "balances of their invoices are shown blank:\r";

class ItemLines : public InvoicesTab {
protected:
    ItemLines()
    {
        AddInvoices();
        Sql("INSERT INTO tblProject VALUES (2, 3, 'Development', 90, Null)");
        // This entry of 20 minutes and the next of 50 make 70 minutes, or 1.1666 hours, which the
        // tests expect as a quantity of 1.16, cut off and not rounded. The next one runs past
        // midnight and still counts whole. The three-hour entries after them must stay out of that
        // figure, so changing any of these times changes the expected quantities.
        AddTime("2026-12-07 09:00", "2026-12-07 09:20");
        AddTime("2026-12-13 23:30", "2026-12-14 00:20");
        AddTime("2026-12-08 09:00", "2026-12-08 12:00", 2, 2, 1, 1, false);
        AddTime("2026-12-14 09:00", "2026-12-14 12:00");
        AddTime("2026-12-09 09:00", "2026-12-09 12:00", 2, 3, 1);
    }

    // Skips the two lines that invoice 1 starts with, Paper (1) and Ink (5). It holds only while
    // both are still stored; the first line typed in a test gets number 6, one above the highest.
    QStringList NewLines() { return Lines().mid(2); }
};

TEST_F(ItemLines, ADescriptionFillsWhatIsStillEmptyAndTabAndEnterLeadToTheNextLine)
{
    // With no PO number on the invoice, choosing Design can fill in PO-Design, which the last
    // check looks for. An existing number is kept, as the list test shows with "Old".
    Sql("UPDATE tblInvoice SET PONumber = Null");
    Open();
    ClickCell(kGrid, 2, 0);
    Type("\td\t\t");
    // The typed quantity 3 survives the choice of Build, which supplies just the rate of 50.
    Type("3\nbuild\n\n");
    Type("\tdev\t\t");
    // Text that matches no project is kept as typed, and the line falls back to quantity 1 and
    // rate 0.
    Type("\tDesigns & more\t\t");
    Type("1.5\t\t-20\t");
    EXPECT_EQ(NewLines(), (QStringList{"1|6|1.16|Design|75", "1|7|3|Build|50", "1|8|0|Development|90",
                                       "1|9|1|Designs & more|0", "1|10|1.5|Null|-20"}));
    // The starting lines give 100, and the new ones 87 (1.16 x 75), 150, 0, 0 and -30, together
    // 307.
    EXPECT_EQ(Text("mskInvoiceTotal"), "$307.00");

    // Tabbing through the untouched new line adds nothing and leads out of the grid.
    Type("\t\t\t");
    EXPECT_EQ(Focused(), "sscmdInvoiceNotes");
    Click("Next");
    EXPECT_EQ(Headers().first(), "1|Acme|T1|Null|PO-Design");
}

// A quantity is a number and a rate is money: where LC_MONETARY gives money other marks, each is typed in its
// own.
TEST_F(ItemLines, AQuantityIsTypedInTheMarksOfNumbersAndARateInThoseOfMoney)
{
    UseRegion("en_US", "de_DE");
    Open();
    ClickCell(kGrid, 2, 0);
    Type("1,000.5\tWork\t1.234,5\t");
    // The amount is 1000.5 x 1234.5 = 1235117.25, shown in the marks of money, while the database
    // keeps plain numbers.
    EXPECT_EQ(GridRow(2), "1000.5|Work|1.234,50 €|1.235.117,25 €");
    EXPECT_EQ(NewLines(), QStringList{"1|6|1000.5|Work|1234.5"});
    user.Reads("Rate must be a number.");
    ClickCell(kGrid, 2, 2);
    Type("1,5x\t");
    EXPECT_EQ(NewLines(), QStringList{"1|6|1000.5|Work|1234.5"});
}

TEST_F(ItemLines, TheListOffersTheClientsProjects)
{
    Open();
    ClickCell(kGrid, 2, 1);
    Press(Qt::ALT | Qt::Key_Down);
    const auto* list = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->actions().size(), 3);
    Press(Qt::Key_Down);
    Type("\n");
    EXPECT_EQ(GridRow(2), "1.16|Design|$75.00|$87.00");
    EXPECT_EQ(Text("txtInvoicePO"), "Old");
}

TEST_F(ItemLines, WhatIsRefusedOrEscapedChangesNothing)
{
    const QString kTooLarge = "The item could not be saved.\rThe amount is too large.";
    Open();
    const QStringList before = Lines();
    // Each entry is a column, the keys typed there and the refusal expected. "1,5" must be refused
    // as a rate, not read as 15, and 1e20 is a valid number that fails on size alone.
    const std::tuple<int, QString, QString> refusals[] = {{0, " ", "Quantity cannot be blank"},
                                                          {2, " ", "Rate cannot be blank"},
                                                          {0, "two", "Quantity must be a number."},
                                                          {2, "1,5", "Rate must be a number."},
                                                          {0, "1e20", kTooLarge},
                                                          {2, "99999999999999999", kTooLarge}};
    for (const auto& [column, keys, message] : refusals) {
        ClickCell(kGrid, 0, column);
        user.Reads(message);
        Type(keys + u'\t');
        EXPECT_EQ(Get<QTableView>(kGrid).currentIndex().column(), column);
        EXPECT_EQ(GridRow(0), "2|Paper|$10.00|$20.00");
    }

    ClickCell(kGrid, 0, 0);
    Type("5\tPens");
    // The first Escape drops the description being typed but leaves the quantity 5 pending in the
    // row, hence $50.00. The second drops the row's pending change too, so Save has nothing to
    // write.
    Press(Qt::Key_Escape);
    EXPECT_EQ(GridRow(0), "5|Paper|$10.00|$50.00");
    Press(Qt::Key_Escape);
    Click("Save");
    EXPECT_EQ(Lines(), before);
}

TEST_F(ItemLines, ACellBeingTypedInIsWrittenOnEveryWayOut)
{
    Open();
    // Closing the window must stay last, since it ends the session that the other ways need.
    const std::function<void()> ways[] = {[] { Click("Save"); },           [] { Press(Qt::Key_Down); },
                                          [] { ClickCell(kGrid, 1, 2); },  [] { Click("txtInvoicePO"); },
                                          [this] { GoTo(Tab::Payments); }, [] { Click("Next"); },
                                          [this] { CloseWindow(); }};
    // Every way out writes a different quantity, 11 to 17, so a value left by an earlier round
    // cannot pass for a new one.
    int quantity = 10;
    for (const auto& leave : ways) {
        GoTo(Tab::Invoices);
        if (IsEnabled("First"))
            Click("First");
        ClickCell(kGrid, 0, 0);
        Type(QString::number(++quantity));
        leave();
        EXPECT_EQ(Lines().first(), QString("1|1|%1|Paper|10").arg(quantity));
    }
    EXPECT_TRUE(ended);
}

TEST_F(ItemLines, ALineThatCannotBeWrittenStaysForCorrection)
{
    Open();
    ClickCell(kGrid, 2, 2);
    Type("40");
    const std::function<void()> ways[] = {[] { Press(Qt::Key_Up); }, [] { Click("Next"); },
                                          [this] { GoTo(Tab::Timer); }, [this] { CloseWindow(); }};
    for (const auto& leave : ways) {
        user.Reads("Insufficient data.");
        leave();
        GoTo(Tab::Invoices);
        EXPECT_EQ(GridRow(2), "||$40.00|");
        EXPECT_EQ(Focused(), kGrid);
    }
    // A quantity is all the line lacked: with it the row is written, even though its description
    // is Null.
    ClickCell(kGrid, 2, 0);
    Type("2");
    Press(Qt::Key_Up);
    EXPECT_EQ(NewLines(), QStringList{"1|6|2|Null|40"});

    // Key_Up has moved to the Ink line, so the 3 typed next edits a row that has just been deleted
    // behind the grid. The failed save leaves the typed values on screen, 3 x 80 = 240.
    Sql("DELETE FROM tblInvoiceItems WHERE ItemID = 5");
    Type("3");
    user.Reads("The item could not be saved.\rAnother user has deleted this item.");
    Click("Save");
    EXPECT_EQ(GridRow(1), "3|Ink|$80.00|$240.00");
}

// A line's number is an Integer: the highest that one holds is still given, one more is refused in words
// that name it, and a number that another program stored beyond it, or as a fraction, is no guide. Such a
// line cannot stand, so the invoice's total is blank and the warning names the line.
TEST_F(ItemLines, ALineIsNumberedInTheRangeOfItsOwnField)
{
    Sql("UPDATE tblInvoiceItems SET ItemID = 32766 WHERE ItemID = 5");
    Connection file(gDatabasePath);
    // SQLite now skips CHECK constraints on this connection, which lets it store numbers outside
    // the field's range.
    file.Run("PRAGMA ignore_check_constraints = ON");
    file.Run("INSERT INTO tblInvoiceItems VALUES (1, 1000000000000000.5, 1, 'Far', 0)");
    file.Run("INSERT INTO tblInvoiceItems VALUES (1, 40000, 1, 'Farther', 0)");
    user.Reads(kKeylessWarning +
               "Lines 40000 of invoice 1 and 1000000000000000.5 of invoice 1: Invoices can "
               "neither save nor delete them; renumber or delete them with another program.");
    Open();
    EXPECT_EQ(Text("mskInvoiceTotal"), "");
    // Four lines are stored, so row 4 is the new one. It takes 32767, one above the highest number
    // that fits, regardless of the two larger ones.
    ClickCell(kGrid, 4, 0);
    Type("1\tPens\t2\t");
    EXPECT_EQ(Rows("SELECT ItemQty, ItemDesc FROM tblInvoiceItems WHERE ItemID = 32767"),
              QStringList{"1|Pens"});
    EXPECT_EQ(Rows("SELECT Count(*) FROM tblInvoiceItems WHERE Fits(ItemID)"), QStringList{"3"});
    EXPECT_EQ(Rows("SELECT Count(*) FROM tblInvoiceItems WHERE Not Fits(ItemID)"), QStringList{"2"});

    user.Reads("The item could not be saved.\rNo number is left for a new row in the table "
               "'tblInvoiceItems', since its numbers have reached "
               "the highest, 32767.");
    ClickCell(kGrid, 5, 0);
    Type("1\tInk\t3\t");
    EXPECT_EQ(Rows("SELECT Count(*) FROM tblInvoiceItems"), QStringList{"5"});
    TakeLog();
}

// A line that another program numbered with a word or beyond an Integer shows no number, not that of line 0
// beside it, and is neither saved nor deleted here, since nothing can name it by its number.
TEST_F(ItemLines, ALineWithoutANumberThatItsFieldHoldsShowsNoneAndIsLeftAsItIs)
{
    Connection file(gDatabasePath);
    file.Run("PRAGMA ignore_check_constraints = ON");
    for (const char* line : {"0, 1, 'Zero', 2", "40000, 1, 'Far', 3", "'abc', 1, 'Word', 4"})
        file.Run(QString("INSERT INTO tblInvoiceItems VALUES (1, %1)").arg(line));
    const QStringList stored = Lines();
    user.Reads(kKeylessWarning +
               "Lines 40000 of invoice 1 and abc of invoice 1: Invoices can neither save nor "
               "delete them; renumber or delete them with another program.");
    Open();
    const QAbstractItemModel* model = Get<QTableView>(kGrid).model();
    QStringList numbers;
    for (int row = 0; row < model->rowCount(); ++row)
        numbers += model->headerData(row, Qt::Vertical).toString();
    // The lines numbered 40000 and 'abc' have blank headers in rows 3 and 4, and the asterisk
    // marks the new row. The clicks below rely on this order.
    EXPECT_EQ(numbers.join(u'|'), "0|1|5|||*");

    const QString refused = "Its number is stored as something that no line can have, so it can be neither "
                            "saved nor deleted here; renumber or delete it with another program.";
    user.Reads("The item could not be deleted.\r" + refused);
    ClickCell(kGrid, 4, 1);
    Press(Qt::Key_Delete);
    EXPECT_EQ(Lines(), stored);
    user.Reads("The item could not be saved.\r" + refused);
    ClickCell(kGrid, 3, 0);
    Type("5");
    Press(Qt::Key_Up);
    EXPECT_EQ(Lines(), stored);
    EXPECT_EQ(Text("mskInvoiceTotal"), "");
    EXPECT_EQ(TakeLog().count("numbered as no line can be"), 1);
}

TEST_F(ItemLines, DeleteAsksAndRefreshesTheTotal)
{
    Open();
    ClickCell(kGrid, 0, 1);
    for (const auto& [answer, total] : {std::pair(Answer::No, "$100.00"), {Answer::Yes, "$80.00"}}) {
        user.Answers("Are you sure you wish to delete this item?", answer);
        // After the answer No the same cell is still current, so the second round deletes the same
        // line, Paper, worth 20.
        Press(Qt::Key_Delete);
        EXPECT_EQ(Text("mskInvoiceTotal"), total);
    }
    EXPECT_EQ(Lines(), QStringList{"1|5|1|Ink|80"});
}

// Lines are typed only while the invoice's total stays below the largest amount, 500,000,000,000, even at
// 100 % VAT: its lines come to 249,999,999,999.99 at most.
TEST_F(ItemLines, AnInvoiceStaysPayableAtTheHighestVAT)
{
    Open();
    ClickCell(kGrid, 0, 0);
    // With Ink's 80 this comes to exactly 250,000,000,000, one cent over the limit.
    Type("249999999920\t\t1");
    user.Reads("The item could not be saved.\rThe amount is too large.");
    Press(Qt::Key_Down);
    EXPECT_EQ(Lines().first(), "1|1|2|Paper|10");

    ClickCell(kGrid, 0, 0);
    // The refused row still holds the rate 1 typed before, so retyping the quantity is enough. The
    // lines now come to 249,999,999,999, which 100 % VAT doubles to 499,999,999,998.
    Type("249999999919");
    Press(Qt::Key_Down);
    EXPECT_EQ(Lines().first(), "1|1|249999999919|Paper|1");
    // The steps for the options dialog are handed over before the menu opens it.
    user.WorksIn("frmOptions", [] {
        Fill("txtOptionsVAT", "100");
        Click("cmdOptions(0)");
    });
    Menu("mnuToolsOptions");
    EXPECT_EQ(Text("mskInvoiceVAT") + " " + Text("mskInvoiceTotal"),
              "$249,999,999,999.00 $499,999,999,998.00");
}

} // namespace
} // namespace tarn
