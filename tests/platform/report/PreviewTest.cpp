/*
 * Opens reports in preview windows and drives them by keys and actions. The tests follow the page
 * shown, the zoom and the printed pages, while the scripted printers answer in place of the print
 * dialog. They also check what outlasts a change: a preview keeps its rows when the database is
 * replaced, and an accepted paper holds for later prints and previews.
 */
#include "Orchard.h"

#include <QAction>
#include <QLabel>
#include <QSpinBox>
#include <QTest>

namespace tarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Preview : public Orchard {
protected:
    QWidget* Open()
    {
        control->SetDestination(ReportControl::Destination::Preview);
        control->Run();
        QWidget* window = control->FindReportWindow();
        // The tests send keys to the focus widget, so the window must be active first.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return window;
    }

    QStringList PrintFrom(QWidget* window)
    {
        window->findChild<QAction*>("print")->trigger();
        return printers.TakePages();
    }
};

TEST_F(Preview, PagesAndZoomsByKeys)
{
    Harvest(128, {"Pears"});
    QWidget* window = Open();
    EXPECT_EQ(window->windowTitle(), "Tarnwick Report");
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    // Each move starts from the page the last one reached. PageDown on page 4 and PageUp on page 1
    // stay where they are.
    const std::pair<Qt::Key, int> moves[] = {{Qt::Key_PageDown, 2}, {Qt::Key_End, 4},  {Qt::Key_PageDown, 4},
                                             {Qt::Key_PageUp, 3},   {Qt::Key_Home, 1}, {Qt::Key_PageUp, 1}};
    const QImage firstPage = window->grab().toImage();
    for (const auto& [key, page] : moves) {
        QTest::keyClick(window->focusWidget(), key);
        EXPECT_EQ(window->findChild<QSpinBox*>("page")->value(), page);
        EXPECT_EQ(window->findChild<QAction*>("next")->isEnabled(), page < 4);
        EXPECT_EQ(window->grab().toImage() == firstPage, page == 1);
    }

    const auto zoomAfter = [&](Qt::Key key) {
        QTest::keyClick(window->focusWidget(), key, Qt::ControlModifier);
        // The last character of the label is cut off, so that the number before it can be read.
        return window->findChild<QLabel*>("zoom")->text().chopped(1).toInt();
    };
    const int wholePage = zoomAfter(Qt::Key_0);
    EXPECT_GT(zoomAfter(Qt::Key_Plus), wholePage);
    // Minus follows Plus here, yet must end below the size of the whole page.
    EXPECT_LT(zoomAfter(Qt::Key_Minus), wholePage);
    EXPECT_GT(zoomAfter(Qt::Key_1), wholePage);
}

TEST_F(Preview, EachKeepsItsOwnRowsAndClosesWithTheControl)
{
    Harvest(1, {"Pears"});
    // The QPointer turns null when the window is destroyed, which the last check relies on.
    const QPointer first = Open();
    Harvest(1, {"Figs"});
    QWidget* second = Open();
    // With the database gone, both windows can print only from rows that they already hold.
    QFile::remove("orchard.db");

    EXPECT_THAT(PrintFrom(first), ElementsAre(Shows("Total for Pears")));
    EXPECT_THAT(PrintFrom(second), ElementsAre(Shows("Total for Figs")));

    QTest::keyClick(second, Qt::Key_Escape);
    EXPECT_EQ(control->FindReportWindow(), first);
    control.reset();
    EXPECT_TRUE(first.isNull());
}

TEST_F(Preview, PrintsTheRangeAskedForAndForgetsIt)
{
    Harvest(128, {"Pears"});
    QWidget* window = Open();
    // Answering false cancels the print.
    printers.answer = [](QPrinter&) { return false; };
    EXPECT_THAT(PrintFrom(window), IsEmpty());

    printers.answer = [](QPrinter& printer) { return printer.setFromTo(2, 3), true; };
    EXPECT_THAT(PrintFrom(window), ElementsAre(Shows("Page 2 of 4"), Shows("Page 3 of 4")));
    // The direct print has all four pages, though the answer with the range is still in place.
    EXPECT_EQ(Print().size(), 4);
}

TEST_F(Preview, AFailedPrintGoesToTheHandler)
{
    Harvest(1, {"Pears"});
    printers.file = Folder() + "/nowhere/printed.pdf";
    PrintFrom(Open());
    EXPECT_THAT(failures, ElementsAre(Shows("nowhere/printed.pdf")));
    // The same fault goes to the handler when a window prints, but is thrown when Run prints.
    EXPECT_THROW(Print(), Error);
}

TEST_F(Preview, TheChosenPaperHoldsUnlessTheSetupIsCancelled)
{
    Harvest(128, {"Pears"});
    for (const bool accepted : {false, true}) {
        // The paper is changed on either answer, so a cancelled setup must discard it. The larger
        // A3 takes the 128 rows on three pages instead of four.
        printers.answer = [=](QPrinter& printer) {
            return printer.setPageSize(QPageSize(QPageSize::A3)), accepted;
        };
        control->SelectPrinter(nullptr);
        const int pages = accepted ? 3 : 4;
        EXPECT_EQ(Print().size(), pages);
        EXPECT_EQ(Open()->findChild<QSpinBox*>("page")->maximum(), pages);
    }
}

} // namespace
} // namespace tarn
