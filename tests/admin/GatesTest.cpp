// Every protection flag against every way in that it guards, first refused and then accepted.
#include "app/frmMain.h"
#include "support/ScriptedPrinters.h"
#include "support/window/Passwords.h"
#include "ui/shared/Page.h"
#include "ui/shared/Widgets.h"

namespace tarn {
namespace {

using Act = std::function<void(RunningProgram&)>;

// One way to set off a guarded command, with the dialogs that it brings up in the order in which
// they come: asksBefore, the password, asksAfter, opens. An empty text means that no such dialog
// is expected.
struct Way {
    QString name;
    Act act;
    QString asksBefore; // both are answered with Yes
    QString asksAfter;
    QString opens;      // a dialog, which is cancelled
    bool edits = false; // the page's box is changed first
};

// A protection flag, the tab to start from and the way to try. The box is filled only if the way
// edits.
struct Gate {
    QString flag;
    Tab from;
    Way way;
    QString box;
    std::optional<Tab> shows; // for a view flag; behind an edit flag a row changes or a dialog opens
};

// Found by GoogleTest through its name, so that a failing case is reported in words instead of as
// raw bytes.
void PrintTo(const Gate& gate, std::ostream* out)
{
    *out << gate.flag.toStdString() << " on tab " << static_cast<int>(gate.shows.value_or(gate.from))
         << " by " << gate.way.name.toStdString();
}

const QString kSave = "Do you wish to save changes?";

Act ByMenu(const QString& item)
{
    // Captured by value, since the act is run long after this function has returned.
    return [item](RunningProgram&) { Menu(item); };
}

Act ByKey(QKeyCombination key)
{
    return [key](RunningProgram&) { Press(key); };
}

Act ByButton(const QString& button)
{
    return [button](RunningProgram&) { Click(button); };
}

Act ByHeader(Tab tab)
{
    return [tab](RunningProgram& program) { program.GoTo(tab); };
}

void ByArrowKey(RunningProgram&)
{
    // The arrow key changes tabs only while the tab bar has the focus.
    Focus("tabCtrl");
    Press(Qt::Key_Right);
}

void ByClosing(RunningProgram& program)
{
    EXPECT_TRUE(program.CloseWindow());
}

void ByDoubleClick(RunningProgram&)
{
    DoubleClickCell("tgrdTimes", 0, 3);
}

void ByInvoicePopup(RunningProgram&)
{
    // The popup command works on the selected times, so they are selected before the menu is
    // opened.
    Menu("mnuEditSelectAll");
    RightClick("tgrdTimes");
    Menu("mnuGeneratePopup");
}

void ByChangingALine(RunningProgram&)
{
    ClickCell("tgrdInvoiceItems", 0, 2);
    Type("7");
    // Moving the focus out of the grid ends the editing of the cell.
    Focus("txtInvoicePO");
}

// The menu item, the shortcut and the toolbar button of one command.
std::vector<Way> Thrice(const QString& button, const QString& item, Qt::Key key, const Way& like = {})
{
    std::vector<Way> ways;
    for (const auto& [name, act] : {std::pair{" menu", ByMenu(item)},
                                    {" shortcut", ByKey(Qt::CTRL | key)},
                                    {" button", ByButton(button)}}) {
        // The question, the dialog and the edits flag are taken over from like; only name and act
        // differ. "Delete" gives "Delete menu", "Delete shortcut" and "Delete button".
        ways.push_back(like);
        ways.back().name = button + name;
        ways.back().act = act;
    }
    return ways;
}

std::vector<Way> Deleting(const QString& question)
{
    return Thrice("Delete", "mnuRecordUpdate(1)", Qt::Key_D, {.asksAfter = question});
}

// Gates that hide a page. Four pages have four ways each, Payments has three, and the popup adds
// one, which makes 20.
std::vector<Gate> ViewGates()
{
    std::vector<Gate> gates;
    const std::pair<const char*, Tab> pages[] = {{"ViewTimes", Tab::RecordedTimes},
                                                 {"ViewClients", Tab::Clients},
                                                 {"ViewEmployees", Tab::Employees},
                                                 {"ViewBilling", Tab::Invoices},
                                                 {"ViewBilling", Tab::Payments}};
    for (const auto& [flag, tab] : pages) {
        const int index = static_cast<int>(tab);
        const auto add = [&](Tab from, const Way& way) { gates.push_back({flag, from, way, {}, tab}); };
        add(Tab::Reports, {"header", ByHeader(tab)});
        add(Tab::Timer, {"View menu", ByMenu(Indexed("mnuViewTab", index))});
        // Payments shares its flag with Invoices, so it is entered from Reports, not from a page
        // that would ask for the same password first.
        if (tab == Tab::Payments) {
            add(Tab::Reports, {"Ctrl+Shift+Tab", ByKey(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)});
        } else {
            // Starts one tab before the guarded one, so that a single key press arrives there.
            add(static_cast<Tab>(index - 1), {"Ctrl+Tab", ByKey(Qt::CTRL | Qt::Key_Tab)});
            add(static_cast<Tab>(index - 1), {"arrow key", ByArrowKey});
        }
    }
    // The popup on the recorded times leads to the invoices, so the flag for viewing them must
    // stop it too. EditGates lists the same way again under EditBilling.
    gates.push_back({"ViewBilling", Tab::RecordedTimes, {"popup", ByInvoicePopup}, {}, Tab::Invoices});
    return gates;
}

// Gates that stop a change. None of them sets shows, so the test looks for changed rows or for the
// dialog named in opens.
std::vector<Gate> EditGates()
{
    std::vector<Gate> gates;
    const auto add = [&gates](const char* flag, Tab tab, const QString& box, const std::vector<Way>& ways) {
        for (const Way& way : ways)
            gates.push_back({flag, tab, way, box});
    };
    // The twelve ways that a page with records has in common: three each for New, Delete and Save,
    // and three that leave a changed record behind.
    const auto addRecordPage = [&add](const char* flag, Tab tab, const QString& box, const QString& deleting,
                                      const QString& asksOnLeaving) {
        add(flag, tab, box, Thrice("New", "mnuRecordUpdate(0)", Qt::Key_A));
        add(flag, tab, box, Deleting(deleting));
        add(flag, tab, box, Thrice("Save", "mnuRecordUpdate(2)", Qt::Key_S, {.edits = true}));
        // These are guarded because a pending change would be saved on the way. The question about
        // saving comes before the password and is answered with Yes.
        add(flag, tab, box,
            {{.name = "moving", .act = ByButton("Next"), .asksBefore = kSave, .edits = true},
             {.name = "leaving", .act = ByHeader(Tab::Timer), .asksBefore = asksOnLeaving, .edits = true},
             {.name = "closing", .act = ByClosing, .asksBefore = kSave, .edits = true}});
    };
    // The question must match the program's text exactly, including the carriage return between
    // its two sentences.
    const auto taking = [](const QString& dependents, const QString& noun) {
        return "If you delete this record, all associated " + dependents +
               " will be removed.\rAre you sure you wish to delete this " + noun + "?";
    };

    add("EditTimes", Tab::RecordedTimes, {}, Deleting("Are you sure you wish to delete this record?"));
    add("EditTimes", Tab::RecordedTimes, {},
        {{.name = "Edit menu", .act = ByMenu("mnuEditTime"), .opens = "frmEdit"},
         {.name = "double click", .act = ByDoubleClick, .opens = "frmEdit"}});
    addRecordPage("EditClients", Tab::Clients, "txtClient(0)", taking("Projects and Billed Times", "record"),
                  kSave);
    addRecordPage("EditEmployees", Tab::Employees, "txtEmployee(0)", taking("Billed Times", "record"), kSave);
    // The empty last argument means that leaving a changed invoice for another tab brings no
    // question, only the password. Payments are the same.
    addRecordPage("EditBilling", Tab::Invoices, "txtInvoicePO", taking("payment records", "invoice"), {});
    addRecordPage("EditBilling", Tab::Payments, "txtPayments(4)",
                  "Are you sure you wish to delete this payment record?", {});
    // The box is changed first, so that previewing has something to save and the rows differ
    // afterwards. Printing is tried in the same way.
    add("EditBilling", Tab::Invoices, "txtInvoicePO",
        Thrice("Preview", "mnuFilePrint(0)", Qt::Key_R, {.edits = true}));
    add("EditBilling", Tab::Invoices, "txtInvoicePO",
        Thrice("Print", "mnuFilePrint(1)", Qt::Key_P, {.edits = true}));
    // The run opens a dialog that is cancelled, so it counts as let through without any changed
    // row.
    add("EditBilling", Tab::Invoices, {},
        {{"changing a line", ByChangingALine},
         {.name = "automatic run", .act = ByKey(Qt::CTRL | Qt::Key_G), .opens = "frmExclude"}});
    add("EditBilling", Tab::RecordedTimes, {}, {{"popup", ByInvoicePopup}});
    return gates;
}

class Gates : public RunningProgram, public testing::WithParamInterface<Gate> {
protected:
    // The rows and the protection are in place before Try starts the program. Two invoices with a
    // payment each leave a second record to move to.
    Gates()
    {
        AddSmallFirm();
        AddTime("2026-12-16 08:00:00", "2026-12-16 09:00:00");
        for (const int id : {1, 2}) {
            Sql("INSERT INTO tblInvoice (InvoiceID, InvoiceDate, ClientName, Terms) "
                "VALUES (?, #12/1/26#, 'Acme', 'Net 10')",
                {id});
            Sql("INSERT INTO tblInvoiceItems (InvoiceID, ItemID, ItemDesc, ItemQty, ItemRate) "
                "VALUES (?, 1, 'Design', 2, 75)",
                {id});
            Sql("INSERT INTO tblPayment (InvoiceID, PaymentDate, PaymentAmt) VALUES (?, #12/2/26#, 10)",
                {id});
        }
        // Only the flag under test is protected, so going to the starting tab asks for no
        // password.
        Protect(*this, {GetParam().flag});
    }

    // Reads the tables whole, so that a new row, a deletion with its dependents and a changed
    // field all show in one comparison.
    QStringList AllRows()
    {
        QStringList rows;
        for (const QString table :
             {"Time", "Client", "Project", "Employee", "Invoice", "InvoiceItems", "Payment"})
            rows += Rows("SELECT * FROM tbl" + table);
        return rows;
    }

    // Sets out the answers first and performs the act last, because the dialogs come up during the
    // act and must find their answers waiting.
    void Try(bool knowsPassword)
    {
        const auto& [flag, from, way, box, shows] = GetParam();
        Start();
        GoTo(from);
        if (way.edits)
            Fill(box, "Changed");

        if (!way.asksBefore.isEmpty())
            user.Answers(way.asksBefore, Answer::Yes);
        user.WorksIn("frmPassword", [&] {
            // While the password is being asked for, no page may be visible behind the dialog if
            // the gate guards a view. Edit gates skip this check.
            for (const Page* page : Window().findChildren<Page*>())
                EXPECT_FALSE(GetParam().shows && page->isVisible());
            // The line break at the end confirms the password as the Enter key would.
            if (knowsPassword)
                Type(kPassword + u'\n');
            else
                Click("cmdCancel");
        });
        // The later question and the dialog are expected only behind the password; after a refusal
        // they must not come up.
        if (knowsPassword && !way.asksAfter.isEmpty())
            user.Answers(way.asksAfter, Answer::Yes);
        if (knowsPassword && !way.opens.isEmpty())
            user.WorksIn(way.opens, [&] { Get(GetParam().way.opens).close(); });
        way.act(*this);
    }

    ScriptedPrinters printers;
};

// Tries each way without the password and then with it, on the same data. The first try must leave
// the rows alone, so the list taken at the start serves both comparisons.
TEST_P(Gates, LetOnlyThePasswordThrough)
{
    const Gate& gate = GetParam();
    const QStringList before = AllRows();

    Try(false);
    EXPECT_EQ(AllRows(), before);
    // A refused view must return to the starting tab and show its page again, which was hidden
    // during the question.
    if (gate.shows) {
        EXPECT_EQ(Window().CurrentTab(), gate.from);
        EXPECT_TRUE(Window().CurrentPage().isVisible());
    }

    Try(true);
    if (gate.shows) {
        EXPECT_EQ(Window().CurrentTab(), gate.shows);
    } else if (gate.way.opens.isEmpty()) {
        // A way that opens a dialog is left out, since the dialog is closed without changing
        // anything.
        EXPECT_NE(AllRows(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(View, Gates, testing::ValuesIn(ViewGates()));
INSTANTIATE_TEST_SUITE_P(Edit, Gates, testing::ValuesIn(EditGates()));

} // namespace
} // namespace tarn
