/*
 * Drives the clients page through its menus and boxes, then compares the tables with what the page
 * shows. Each test runs on the Firm fixture: rows a test needs beyond the fixture's go in before
 * Open starts the program, and messages or dialog steps are queued on user before the command that
 * brings them up. Clients are shown by name while their numbers run otherwise, so Acme is ClientID
 * 2 yet record 1, Bolt is 3 and record 2, and Default Client is 1 and record 3. Many tests also
 * watch tblInvoice, because an invoice keeps its client's name as text and a rename has to rewrite
 * it.
 */
#include "Firm.h"
#include "app/frmMain.h"
#include "platform/db/engine/Connection.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace tarn {
namespace {

using Clients = Firm;

// Ordered by InvoiceID, so the result lists the names in the order in which the test added its
// invoices.
const QString kInvoiced = "SELECT ClientName FROM tblInvoice ORDER BY InvoiceID";
const QString kAcme = "SELECT ClientName FROM tblClient WHERE ClientID = 2";

// The moves form one path, 1 to 2 to 3 to 2 to 1, so each step depends on the one before. Next is
// enabled at positions 1 and 2 and disabled at 3, as Previous is at 1.
TEST_F(Clients, MovesShowEachClientWithItsProjectsAndPosition)
{
    Open(Tab::Clients);
    EXPECT_EQ(Text("dcboClientTerms"), Stored("SELECT Terms FROM tblTerms WHERE TermsID = 1"));
    // Projects are listed by name: Build is project 2 of Acme and Design is project 1.
    EXPECT_EQ(Items("lstClientProjects"), (QStringList{"Build", "Design"}));
    EXPECT_FALSE(IsEnabled(kPrevious));

    for (const auto& [move, name, position] : {std::tuple{kNext, "Bolt", 2},
                                               {kLast, "Default Client", 3},
                                               {kPrevious, "Bolt", 2},
                                               {kFirst, "Acme", 1}}) {
        Menu(move);
        EXPECT_EQ(Text("txtClient(0)"), name);
        EXPECT_EQ(Text("RecordCount"), QString("Record: %1 of 3").arg(position));
        EXPECT_EQ(IsEnabled(kNext), position < 3);
    }
}

// A note longer than its field, such as another program may store, reads as no note, so it is shown blank at
// once, however long and whether or not it has words; a save that leaves the box alone leaves it as stored.
TEST_F(Clients, ANoteLongerThanItsFieldIsShownBlankAtOnceAndKeptByASaveOfAnotherBox)
{
    const QString endless(2'000'000, u'x');
    Connection file(gDatabasePath);
    file.Run("PRAGMA ignore_check_constraints = ON");
    file.Run("UPDATE tblClient SET Notes = ? WHERE ClientName = 'Default Client'", {endless});
    // 200,000 characters with a space after each word, against the 2,000,000 above that offer no
    // place to break a line.
    file.Run("UPDATE tblClient SET Notes = ? WHERE ClientName = 'Bolt'", {QString("word ").repeated(40'000)});
    Open(Tab::Clients);
    const auto& notes = Get<QPlainTextEdit>("txtClient(9)");
    Menu(kLast);
    EXPECT_EQ(notes.toPlainText(), "");
    Menu(kPrevious);
    EXPECT_EQ(notes.toPlainText(), "");

    Menu(kLast);
    // Typing in the name box gives the save a change to write while the notes box stays untouched.
    Focus("txtClient(0)");
    Type("d");
    Menu(kSave);
    Statement stored =
        Connection(gDatabasePath).Prepare("SELECT length(Notes) FROM tblClient WHERE ClientID = 1");
    ASSERT_TRUE(stored.Step());
    // The stored length is still 2,000,000, so the blank on the screen was not written over the
    // note.
    EXPECT_EQ(stored.Int(0), endless.size());
}

// A paste of millions of characters into a note, such as another program's note of one endless word, keeps at
// once what its field holds: what is dropped again never reaches the box, which would lay it out for minutes.
TEST_F(Clients, APastedNoteKeepsAtOnceWhatItsFieldHolds)
{
    Open(Tab::Clients);
    int mostAdded = 0;
    // contentsChange reports how many characters each change inserts, so the largest value shows
    // whether the whole paste ever entered the document, even if it was cut back afterwards.
    QObject::connect(Get<QPlainTextEdit>("txtClient(9)").document(), &QTextDocument::contentsChange,
                     [&mostAdded](int, int, int added) { mostAdded = std::max(mostAdded, added); });
    QApplication::clipboard()->setText(QString(2'000'000, u'x'));
    Focus("txtClient(9)");
    Menu("mnuEditItem(2)");
    EXPECT_TRUE(Text("txtClient(9)") == QString(255, u'x'));
    Fill("txtClient(9)", "a");
    Press(Qt::CTRL | Qt::Key_V);
    // The room left counts, not the size of the paste: with "a" already there, 254 of the pasted
    // characters fit into 255.
    EXPECT_TRUE(Text("txtClient(9)") == 'a' + QString(254, u'x'));
    EXPECT_LE(mostAdded, 255);
    Menu(kSave);
    EXPECT_TRUE(Stored("SELECT Notes FROM tblClient WHERE ClientID = 2") == 'a' + QString(254, u'x'));
}

// One run of typing fills thirteen boxes, each tab moving on to the next, so a box out of order
// would put its value into the wrong field. The run has to end on the terms list, where the Down
// key then changes TermsID from 1 to 2.
TEST_F(Clients, EveryBoxIsStoredInItsFieldInTabOrder)
{
    Open(Tab::Clients);
    Focus("txtClient(1)");
    Type("1 Elm\t2b\tYork\tPA\t17401\tJo\tRoe\t1111111111\t7\t2222222222\t3333333333\t4444444444\tj@x\t");
    ASSERT_EQ(Focused(), "dcboClientTerms");
    // Find depends on the box that has the focus. It is off on the terms list, stays off after a
    // save that leaves the focus there, and comes on once Fill works in the notes box.
    EXPECT_FALSE(IsEnabled("mnuRecordFind"));
    Press(Qt::Key_Down);
    Menu(kSave);
    EXPECT_FALSE(IsEnabled("mnuRecordFind"));
    Fill("txtClient(9)", "one\ntwo");
    EXPECT_TRUE(IsEnabled("mnuRecordFind"));
    Menu(kSave);

    EXPECT_EQ(
        Stored("SELECT Street, Suite, City, State, ContactFirst, ContactLast, Extension, email, TermsID, "
               "Notes FROM tblClient WHERE ClientID = 2"),
        "1 Elm|2b|York|PA|Jo|Roe|7|j@x|2|one\ntwo");
    // Both sets of columns receive the same formatted text, so ten typed digits such as 1111111111
    // are stored as (111) 111-1111 in Voice and in VoiceNoMask alike.
    for (const char* fields :
         {"ZIP, Voice, FAX, Beeper, Car", "ZipNoMask, VoiceNoMask, FaxNoMask, BeeperNoMask, CarNoMask"})
        EXPECT_EQ(Stored(QString("SELECT %1 FROM tblClient WHERE ClientID = 2").arg(fields)),
                  "17401|(111) 111-1111|(222) 222-2222|(333) 333-3333|(444) 444-4444");
}

// The same rename is first declined on a move and then accepted on a change of page. Declining
// drops the edit, which is why the name is filled in again. The name holds quotes, brackets and a
// percent sign, which would show any place where it is pasted into SQL or read as a pattern.
TEST_F(Clients, ARenameReachesItsInvoicesOnlyWhenItIsSaved)
{
    const QString name = R"(O'Né "#1" [5%] <b>)";
    for (const char* client : {"Acme", "Bolt", "Acme"})
        AddInvoice(client);
    Open(Tab::Clients);

    Fill("txtClient(0)", name);
    user.Answers(kSaveQuestion, Answer::No);
    Menu(kNext);
    EXPECT_EQ(user.last.title, "Save");
    EXPECT_EQ(Stored(kInvoiced), "Acme; Bolt; Acme");

    Menu(kPrevious);
    Fill("txtClient(0)", name);
    user.Answers(kSaveQuestion, Answer::Yes);
    GoTo(Tab::Employees);
    EXPECT_EQ(Stored(kAcme), name);
    EXPECT_EQ(Stored(kInvoiced), name + "; Bolt; " + name);
}

// A save writes the client and its invoices together or not at all. An empty name is turned down
// with a message about the invoices; the second attempt fails later, so the invoices have to
// return to "Acme" while the box keeps "Apex" for another try.
TEST_F(Clients, ARowThatCannotBeStoredLeavesTheInvoicesAlone)
{
    AddInvoice("Acme");
    Open(Tab::Clients);
    Fill("txtClient(0)", "");
    user.Reads("The record could not be saved.\rA client who has invoices needs a name.");
    Menu(kSave);

    // The row itself is refused, after the invoices were written.
    Fill("txtClient(0)", "Apex");
    // Widening the box lets the eight characters of "Too long" through to the database. With its
    // usual limit the box would cut them short and the save would not fail.
    Get<QLineEdit>("txtClient(4)").setMaxLength(9);
    Fill("txtClient(4)", "Too long");
    user.Reads("The record could not be saved.\rThe text is too long for the field 'State'.");
    Menu(kSave);
    EXPECT_EQ(Stored(kAcme), "Acme");
    EXPECT_EQ(Stored(kInvoiced), "Acme");
    EXPECT_EQ(Text("txtClient(0)"), "Apex");
}

// Names are compared without regard to case, so "bOLT" collides with Bolt. The check concerns a
// changed name: of the two clients already called Acme, one can still have its street saved.
TEST_F(Clients, ANameThatAnotherClientHasIsRefusedButNamesakesInTheFileStay)
{
    Sql("INSERT INTO tblClient (ClientID, ClientName) VALUES (4, 'Acme')");
    AddInvoice("Bolt");
    Open(Tab::Clients);
    Menu(kLast);
    ASSERT_EQ(Text("txtClient(0)"), "Default Client");
    Fill("txtClient(0)", "bOLT");
    user.Reads(
        "The record could not be saved.\rThere is already a client named \"bOLT\". Give this one another "
        "name.");
    Menu(kSave);
    EXPECT_EQ(Stored("SELECT ClientName FROM tblClient ORDER BY ClientID"),
              "Default Client; Acme; Bolt; Acme");
    EXPECT_EQ(Stored(kInvoiced), "Bolt");
    EXPECT_EQ(Text("txtClient(0)"), "bOLT");

    // The refused edit is still pending, so moving away asks about it, and No discards it.
    user.Answers(kSaveQuestion, Answer::No);
    Menu(kFirst);
    ASSERT_EQ(Text("txtClient(0)"), "Acme");
    Fill("txtClient(1)", "1 Elm");
    Menu(kSave);
    EXPECT_EQ(Stored("SELECT Count(*) FROM tblClient WHERE ClientName = 'Acme' AND Street = '1 Elm'"), "1");
}

// Two renames must not touch invoices. Client 5 has no name and sorts first; naming it must not
// claim the invoice whose client is Null. Two moves on is client 4, one of two called Acme, and
// the invoice stays with "Acme" because client 2 still bears that name.
TEST_F(Clients, ARenameLeavesTheInvoicesOfOthersAlone)
{
    Sql("INSERT INTO tblClient (ClientID, ClientName) VALUES (4, 'Acme')");
    Sql("INSERT INTO tblClient (ClientID) VALUES (5)");
    AddInvoice("Acme");
    AddInvoice({});
    Open(Tab::Clients);
    ASSERT_EQ(Text("txtClient(0)"), "");
    Fill("txtClient(0)", "Named");
    Menu(kSave);
    Menu(kNext);
    Menu(kNext);
    Fill("txtClient(0)", "Second");
    Menu(kSave);

    EXPECT_EQ(Stored("SELECT ClientName FROM tblClient WHERE ClientID > 3"), "Second; Named");
    EXPECT_EQ(Stored(kInvoiced), "Acme; Null");
}

// New saves the open record without the question that a move would ask, so York reaches Acme. The
// first new client is called "New Client" and the second "New Client2", and the name is left
// selected so that typing replaces it.
TEST_F(Clients, NewStoresPendingEditsUnaskedAndNumbersItsNames)
{
    Open(Tab::Clients);
    Fill("txtClient(3)", "York");
    Menu(kNew);
    Menu(kNew);

    EXPECT_EQ(Focused(), "txtClient(0)");
    EXPECT_EQ(Get<QLineEdit>("txtClient(0)").selectedText(), "New Client2");
    EXPECT_EQ(Text("RecordCount"), "Record: 5 of 5");
    EXPECT_TRUE(Items("lstClientProjects").isEmpty());
    EXPECT_EQ(Stored("SELECT ClientName, City, TermsID FROM tblClient WHERE ClientID > 1"),
              "Acme|York|1; Bolt|Null|1; New Client|Null|1; New Client2|Null|1");
}

// Counting the names that begin alike would give the second "New Client2".
TEST_F(Clients, NewPassesOverANumberThatAnotherClientHas)
{
    Sql("INSERT INTO tblClient (ClientName) VALUES ('New Client2')");
    Open(Tab::Clients);
    Menu(kNew);
    // The number goes past the 2 already in use, although plain "New Client" is free.
    EXPECT_EQ(Get<QLineEdit>("txtClient(0)").selectedText(), "New Client3");
    // The asterisk works here as the wildcard for any run of characters, so the pattern finds both
    // new names.
    EXPECT_EQ(Stored("SELECT ClientName FROM tblClient WHERE ClientName LIKE 'New*' ORDER BY ClientID"),
              "New Client2; New Client3");
}

// Deleting discards the pending edit of the city without the save question. Acme's projects and
// times go with it, leaving projects of clients 1 and 3 and a time of client 3. Once the last
// client is gone a fresh Default Client appears, numbered 4 because the number 1 is not used
// again.
TEST_F(Clients, DeleteTakesProjectsAndTimesAlongAndLeavesAPlaceholder)
{
    Open(Tab::Clients);
    Fill("txtClient(3)", "never asked about");
    AgreeToDelete("Projects and Billed Times");
    Menu(kDelete);
    // No is the preselected button, so a stray Enter does not delete.
    EXPECT_EQ(user.lastPreselected, Answer::No);
    EXPECT_EQ(Text("txtClient(0)"), "Bolt");
    EXPECT_EQ(Stored("SELECT ClientID FROM tblProject"), "1; 3");
    EXPECT_EQ(Stored("SELECT ClientID FROM tblTime"), "3");

    for (int i = 0; i < 2; ++i) {
        AgreeToDelete("Projects and Billed Times");
        Menu(kDelete);
    }
    EXPECT_EQ(Stored("SELECT ClientID, ClientName, TermsID FROM tblClient"), "4|Default Client|1");
    EXPECT_EQ(Text("RecordCount"), "Record: 1 of 1");
}

// A number typed with the masks off need not fit the mask. It has to come back unchanged when the
// masks are on, and has to survive a visit to the masked box and a save of some other field.
TEST_F(Clients, APlainNumberSurvivesSwitchingTheMasks)
{
    Open(Tab::Clients);
    const auto showMasks = [this](bool masks) {
        gMasks = masks;
        Window().ApplySettings();
        Settle();
    };
    showMasks(false);
    EXPECT_FALSE(IsShown("mskClient(1)"));
    Fill("txtClientNoMask(1)", "+44 20 7946 x1");
    Menu(kSave);

    showMasks(true);
    // Leaving the record and returning loads it again, so the masked box shows what was stored.
    Menu(kNext);
    Menu(kPrevious);
    EXPECT_EQ(Text("mskClient(1)"), "+44 20 7946 x1");
    Focus("mskClient(1)");
    Fill("txtClient(3)", "York");
    Menu(kSave);
    EXPECT_EQ(Stored("SELECT Voice, VoiceNoMask FROM tblClient WHERE ClientID = 2"),
              "+44 20 7946 x1|+44 20 7946 x1");
}

TEST_F(Clients, CutCopyAndPasteWorkOnTheActiveBox)
{
    Open(Tab::Clients);
    Focus("txtClient(0)");
    Menu("mnuEditItem(1)");
    Fill("txtClient(1)", "Elm");
    Menu("mnuEditItem(2)");
    // The copied name lands behind "Elm", as the caret stands at the end after Fill. From there
    // Shift and Home select the whole text for the cut.
    EXPECT_EQ(Text("txtClient(1)"), "ElmAcme");

    Press(Qt::SHIFT | Qt::Key_Home);
    Menu("mnuEditItem(0)");
    EXPECT_EQ(Text("txtClient(1)"), "");
    EXPECT_EQ(QApplication::clipboard()->text(), "ElmAcme");
}

TEST_F(Clients, WithoutThePasswordNothingIsChanged)
{
    // Queues one refusal: Escape closes the password dialog. Each command asks anew, so this runs
    // once before every command.
    const auto refusePassword = [this] { user.WorksIn("frmPassword", [] { Press(Qt::Key_Escape); }); };
    AddInvoice("Acme");
    Open(Tab::Clients);
    gEditClients = true;
    Fill("txtClient(0)", "Apex");
    // No answer to the delete question is queued, because the password is asked for first.
    for (const QString& command : {kNew, kDelete, kSave}) {
        refusePassword();
        Menu(command);
    }
    // On a move the save question comes before the password. A Yes without the password still
    // stores nothing.
    user.Answers(kSaveQuestion, Answer::Yes);
    refusePassword();
    Menu(kNext);

    EXPECT_EQ(Stored("SELECT ClientName FROM tblClient"), "Default Client; Acme; Bolt");
    EXPECT_EQ(Stored(kInvoiced), "Acme");
}

} // namespace
} // namespace tarn
