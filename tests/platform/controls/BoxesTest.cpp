/*
 * Puts four input controls into one window and works them by keys, clicks and direct calls,
 * checking the text, selection and focus that result. The controls are found by the names given to
 * Make, and the window is activated first so that typed keys reach them.
 */
#include "platform/controls/Focus.h"
#include "platform/controls/KeyedList.h"
#include "platform/controls/MaskedBox.h"
#include "platform/controls/Modal.h"
#include "platform/controls/NotesBox.h"
#include "support/window/RunningProgram.h"
#include "ui/shared/Widgets.h"

#include <QDialog>
#include <QScrollBar>
#include <QTest>

namespace tarn {
namespace {

class Boxes : public RunningProgram {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* control : std::initializer_list<QWidget*>{phone, notes, combo, list})
            layout->addWidget(control);
        combo->AllowTyping();
        window.show();
        Activate(&window);
    }

    QWidget window;
    MaskedBox* phone = Make<MaskedBox>("phone", "(###) ###-####");
    NotesBox* notes = Make<NotesBox>("notes", 5);
    ComboBox* combo = Make<ComboBox>("combo");
    ListBox* list = Make<ListBox>("list");
};

TEST_F(Boxes, AMaskTakesDigitsOnlyAndKeepsTheirPlaces)
{
    // The x is dropped and 5, 5, 5, 1 fill the first four places. An empty place is an underscore
    // in the raw text and a blank in the displayed one; the stored text ends after the last digit.
    Fill("phone", "55x51");
    EXPECT_EQ(phone->RawText(), "(555) 1__-____");
    EXPECT_EQ(phone->DisplayedText(), "(555) 1  -    ");
    EXPECT_EQ(phone->StoredText(), "(555) 1");

    phone->SetRawText("(_5_) __3-___4");
    EXPECT_EQ(phone->RawText(), "(_5_) __3-___4");
    EXPECT_ANY_THROW(phone->SetRawText("555-1234"));
}

TEST_F(Boxes, ATextThatDoesNotFitIsShownWholeUntilErased)
{
    // Eleven digits cannot go into ten places, so the text is kept outside the mask.
    phone->SetStoredText("+44 20 7946 095");
    EXPECT_EQ(phone->StoredText(), "+44 20 7946 095");
    Fill("phone", "5551234567");
    EXPECT_EQ(phone->StoredText(), "(555) 123-4567");
}

TEST_F(Boxes, NotesRefuseWhatGoesBeyondTheirLength)
{
    // The line break counts as one of the five characters, so e and f are refused. The x typed
    // before the d is refused too, rather than pushing the d out.
    Fill("notes", "ab\ncdef");
    Press(Qt::Key_Left);
    Type("x");
    EXPECT_EQ(Text("notes"), "ab\ncd");
}

// Looking for the ends of the words of one endless word would hold the window for minutes: such a text is
// broken anywhere, and shown whole. A text of words breaks between them.
TEST_F(Boxes, NotesBreakAnEndlessWordAnywhereAndShowItWhole)
{
    const QString endless(2'000'000, u'x');
    notes->SetText(endless);
    // Compared outside EXPECT_EQ, which would print both long texts on a failure.
    EXPECT_TRUE(notes->toPlainText() == endless);
    EXPECT_EQ(notes->wordWrapMode(), QTextOption::WrapAnywhere);
    notes->SetText(QString("word ").repeated(400));
    EXPECT_EQ(notes->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

TEST_F(Boxes, OnlyAChangeOfSelectionRaisesClick)
{
    int clicks = 0;
    QObject::connect(combo, &ComboBox::Click, [&] { ++clicks; });
    QObject::connect(list, &ListBox::Click, [&] { ++clicks; });
    for (KeyedList* entries : std::initializer_list<KeyedList*>{combo, list}) {
        clicks = 0;
        entries->AddItem("One", 10);
        entries->AddItem("Two", 20);
        EXPECT_EQ(entries->ListIndex(), -1);
        entries->SelectKey(20);
        // Selecting the same key again changes nothing, and removing the selected entry clears the
        // selection silently, so one click remains.
        entries->SelectKey(20);
        entries->RemoveItem(1);
        EXPECT_EQ(entries->SelectedKey(), std::nullopt);
        EXPECT_EQ(clicks, 1);
    }

    Choose("combo", "One");
    Fill("combo", "One\t");
    EXPECT_EQ(combo->Text(), "One");
    EXPECT_EQ(combo->ListIndex(), -1);
    // One click is left from the list's round and one comes from Choose; typing an entry's text
    // selects nothing and adds none.
    EXPECT_EQ(clicks, 2);
}

TEST_F(Boxes, ALongDropDownListHasAScrollBar)
{
    ComboBox plain;
    for (int key = 0; key < 60; ++key)
        plain.AddItem(QString::number(key), key);
    plain.show();

    QTest::keyClick(&plain, Qt::Key_F4);
    EXPECT_TRUE(QTest::qWaitFor([&] { return plain.view()->verticalScrollBar()->isVisible(); }));
}

TEST_F(Boxes, ADialogOpenedFromLostFocusDoesNotRaiseItAgain)
{
    int raised = 0;
    OnLostFocus(phone, [&] {
        ++raised;
        QDialog box(&window);
        box.setObjectName("box");
        user.WorksIn("box", [&] { box.accept(); });
        ShowModal(box);
        // Gives the phone box the focus back, so that each of the three attempts below has a focus
        // to lose.
        KeepFocus(phone);
    });

    Fill("phone", "\t");
    Click("notes");
    EXPECT_FALSE(CommitFocus(&window));
    Settle();
    // One each for the tab, the click and CommitFocus; the dialog taking the focus must not count.
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(Focused(), "phone");
}

} // namespace
} // namespace tarn
