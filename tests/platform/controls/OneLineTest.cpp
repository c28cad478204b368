/*
 * Pastes text with line breaks and invisible characters into single-line, masked, combo and
 * multi-line boxes and checks what is left of it. Paste goes through the real clipboard and
 * Ctrl+V, so the text takes the user's path into a box. The fixture switches the rule on with
 * KeepBoxesOnOneLine, and the last test follows a pasted name through the whole program into its
 * table.
 */
#include "platform/controls/OneLine.h"

#include "platform/controls/KeyedList.h"
#include "platform/controls/MaskedBox.h"
#include "platform/controls/NotesBox.h"
#include "support/window/RunningProgram.h"
#include "ui/shared/Widgets.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tarn {
namespace {

using testing::ElementsAre;

// What the user copied elsewhere, pasted with the keyboard into the box.
void Paste(const QString& box, const QString& copied)
{
    QGuiApplication::clipboard()->setText(copied);
    // Clears what an earlier case left. The key press below names no box, so it relies on the
    // focus being in this one.
    Fill(box, "");
    Press(Qt::CTRL | Qt::Key_V);
}

class OneLineBoxes : public RunningProgram {
protected:
    void SetUp() override
    {
        // The boxes already exist here, since members are initialised before SetUp runs.
        KeepBoxesOnOneLine();
        auto* layout = new QVBoxLayout(&window);
        // Adding a box to the layout makes it a child of the window, which then owns it.
        for (QWidget* control : std::initializer_list<QWidget*>{name, phone, combo, notes})
            layout->addWidget(control);
        combo->AllowTyping();
        window.show();
        Activate(&window);
    }

    QWidget window;
    QLineEdit* name = Make<QLineEdit>("name");
    MaskedBox* phone = Make<MaskedBox>("phone", "(###) ###-####");
    ComboBox* combo = Make<ComboBox>("combo");
    NotesBox* notes = Make<NotesBox>("notes", 100);
};

TEST_F(OneLineBoxes, DropControlCharactersAndTurnALineBreakIntoABlank)
{
    // CR LF gives one blank, not two, and a break at the end still gives one. Tabs and direction
    // marks vanish without a blank, and an escape sequence loses just its control character. The
    // joiners in the Persian word and the emoji stay, as the text needs them.
    const std::pair<QString, QString> cases[] = {
        {"Acme\r\nLtd", "Acme Ltd"},
        {"Acme\rLtd\n", "Acme Ltd "},
        {"a\u2028b\u0085c", "a b c"},
        {"Tab\tbed", "Tabbed"},
        {"\x1b[31mRed\x07", "[31mRed"},
        {"Invoice\u202Efdp.exe", "Invoicefdp.exe"},
        {"\u2066Ann\u2069 \u200FBob\uFEFF", "Ann Bob"},
        {"\U000E0041Hidden\U000E007F", "Hidden"},
        {"Z\u00FCrich \u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645 \U0001F469\u200D\U0001F4BB",
         "Z\u00FCrich \u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645 \U0001F469\u200D\U0001F4BB"},
    };
    for (const auto& [copied, kept] : cases) {
        for (const char* box : {"name", "combo"}) {
            Paste(box, copied);
            EXPECT_EQ(Text(box), kept) << box << ": " << copied.toStdString();
        }
        EXPECT_EQ(OneLine(copied), kept);
    }

    Paste("name", "Acme");
    Press(Qt::Key_Home);
    // Cleaned, this is "Big " with four characters, so the caret belongs at position 4. Had it
    // jumped to the end, the result would be "Big Acme!".
    QGuiApplication::clipboard()->setText("\t\u202EBig\n");
    Press(Qt::CTRL | Qt::Key_V);
    Type("!");
    EXPECT_EQ(Text("name"), "Big !Acme") << "the caret stays after the paste";
}

TEST_F(OneLineBoxes, AMaskedBoxIsKeptOnOneLineAndAMultiLineBoxKeepsItsBreaks)
{
    Paste("phone", "555\r\n123\t4567");
    EXPECT_EQ(phone->StoredText(), "(555) 123-4567");
    // This number does not fit the mask, so the paste is added to plain text: the break becomes
    // the blank before 7946.
    phone->SetStoredText("+44 20");
    Focus("phone");
    Press(Qt::Key_End);
    QGuiApplication::clipboard()->setText("\r\n7946\u202E");
    Press(Qt::CTRL | Qt::Key_V);
    EXPECT_EQ(phone->StoredText(), "+44 20 7946") << "without its mask";

    Paste("notes", "First line\nSecond\tline");
    EXPECT_EQ(Text("notes"), "First line\nSecond\tline");
}

using PastedName = RunningProgram;

TEST_F(PastedName, ReachesTheFileOnOneLine)
{
    ASSERT_TRUE(Start());
    GoTo(Tab::Clients);
    Paste("txtClient(0)", "Acme\r\nLtd\u202E\t");
    Click("Save");
    EXPECT_THAT(Rows("SELECT ClientName FROM tblClient"), ElementsAre("Acme Ltd"));
}

} // namespace
} // namespace tarn
