/*
 * Tests password protection: the prompt, the dialog that sets the protection flags, and the dialog
 * that changes the password. Flags and password live in one row of tblSecurity and are mirrored in
 * globals, so the tests compare both after a success, a refusal and a failed write. Prompts and
 * messages are queued before the click that brings them up. The password exists only while at
 * least one flag is set.
 */
#include "core/Password.h"
#include "core/Protection.h"
#include "core/libTarnwick.h"
#include "platform/db/Environment.h"
#include "support/window/Passwords.h"
#include "ui/shared/CheckPassword.h"

#include <QApplication>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace tarn {
namespace {

const QString kInvalid = "Invalid Password, try again!";
const QString kBlank = "Password cannot be blank.";
const QString kOK = "cmdSecurity(0)";
const QString kCancel = "cmdSecurity(1)";
const QString kApply = "cmdSecurity(2)";

class Security : public RunningProgram {
protected:
    void InSecurity(std::function<void()> steps)
    {
        user.WorksIn("frmSecurity", std::move(steps));
        Menu("mnuToolsSecurity");
    }

    // The keys are captured by copy, because the steps run only after this function has returned.
    void InPassChange(const QString& keys)
    {
        user.WorksIn("frmPassChange", [keys] { Type(keys); });
    }

    QString StoredPassword() { return Rows("SELECT Password FROM tblSecurity").join(u';'); }

    // Each row's flags that are set.
    QString StoredFlags()
    {
        QStringList set;
        // Selects the field's own name as a literal for each row that has it set, so the result
        // reads as a list of names in the order of kProtectionFlags.
        for (const ProtectionFlag& flag : kProtectionFlags)
            set += Rows(QString("SELECT '%1' FROM tblSecurity WHERE %1 = True").arg(flag.field));
        return set.join(u' ');
    }

    // Another workstation holds the write lock while the steps run.
    static void WhileLocked(const std::function<void()>& steps)
    {
        // With no waiting time the blocked write fails at once. The old value returns when the
        // scope ends, even if a step throws.
        const QScopedValueRollback impatient(gSqlEnvironment.lockWaitMilliseconds, 0);
        Database other = OpenDatabase();
        const Transaction lock(other);
        steps();
    }
};

TEST_F(Security, ThePromptAllowsAnyNumberOfTriesAndHashesAClearPassword)
{
    Protect(*this, {"EditTimes"});
    Start();
    RefusesPassword(user);
    EXPECT_FALSE(CheckPassword());

    user.WorksIn("frmPassword", [&] {
        // An empty entry and one with a trailing blank are refused like any other wrong one.
        for (const QString wrong : {"", "sesame", "Sesame "}) {
            user.Reads(kInvalid);
            Type(wrong + u'\n');
            // The wrong entry stays in the box, starred and selected, so the next try simply types
            // over it.
            EXPECT_EQ(Text("txtPassword"), QString(wrong.size(), u'*'));
            EXPECT_EQ(Get<QLineEdit>("txtPassword").selectedText().size(), wrong.size());
        }
        EXPECT_EQ(user.last.title, "Password");
        // Wrong tries leave the clear password as it is; only the right one gets it hashed.
        EXPECT_EQ(StoredPassword(), kPassword);
        Type(kPassword + u'\n');
    });
    EXPECT_TRUE(CheckPassword());
    // No prompt is queued for this second call: once given, the password is not asked for again
    // until the next start.
    EXPECT_TRUE(CheckPassword());
    EXPECT_TRUE(IsHashed(StoredPassword()));
    // The raw file is searched because a database can keep replaced text in unused space, where a
    // query would not see it.
    EXPECT_FALSE(ReadFile(gDatabasePath).contains(kPassword.toUtf8()));

    Start();
    GivesPassword(user);
    EXPECT_TRUE(CheckPassword());
}

TEST_F(Security, AClearPasswordThatCannotBeReplacedIsStillAccepted)
{
    Protect(*this, {"EditTimes"});
    Start();
    user.WorksIn("frmPassword", [&] {
        user.Reads(user.DataFileLocked());
        // The password is right but its hash cannot be written. The user is told about the lock
        // and let in all the same, and the clear text stays for a later try.
        WhileLocked([] { Type(kPassword + u'\n'); });
    });
    EXPECT_TRUE(CheckPassword());
    const QString log = TakeLog();
    EXPECT_TRUE(log.contains("frmPassword"));
    EXPECT_FALSE(log.contains(kPassword));
    EXPECT_EQ(StoredPassword(), kPassword);
}

TEST_F(Security, TheFirstProtectionCreatesThePasswordAndTheLastTakesItAway)
{
    Start();
    InSecurity([&] {
        EXPECT_FALSE(IsEnabled("cmdChange") || IsEnabled(kApply));
        // Neither key may close the dialog, since the clicks that follow need it open.
        Press(Qt::Key_Escape);
        Press(Qt::Key_Return);
        // Ticking and clearing a box leaves nothing to protect, so Apply asks for no password and
        // stores none.
        Click("chkSecurity(3)");
        Click("chkSecurity(3)");
        Click(kApply);
        EXPECT_EQ(StoredPassword(), "");

        Click("chkSecurity(3)");
        Click("chkSecurity(8)");
        // With no password yet there is no old one to type. Cancelling here must leave the flags
        // unset but the boxes ticked, so that OK can try again.
        user.WorksIn("frmPassChange", [] {
            EXPECT_FALSE(IsEnabled("txtOldPassword"));
            Click("cmdCancel");
        });
        Click(kApply);
        EXPECT_FALSE(gEditClients);
        // Return moves from the new password to its confirmation, then to the button, then presses
        // it. The apostrophe checks that the text reaches the database unharmed.
        InPassChange("it's\nit's\n\n");
        Click(kOK);
    });
    EXPECT_EQ(StoredFlags(), "EditClients ViewBilling");
    EXPECT_TRUE(PasswordMatches(StoredPassword(), "it's"));
    // Choosing a password does not count as giving it, so the next change to the flags asks for
    // it.
    EXPECT_TRUE(gEditClients && gViewBilling && !gPasswordGiven);

    InSecurity([&] {
        EXPECT_TRUE(IsEnabled("cmdChange") && IsChecked("chkSecurity(3)"));
        Click("chkSecurity(3)");
        // The password cannot be changed while changed flags wait to be applied.
        EXPECT_FALSE(IsEnabled("cmdChange"));
        GivesPassword(user, "it's");
        Click(kApply);
        EXPECT_EQ(StoredFlags(), "ViewBilling");

        Click("chkSecurity(8)");
        // After a refusal the box stays cleared and the flag stays set, so the second Apply needs
        // no new click.
        RefusesPassword(user);
        Click(kApply);
        EXPECT_TRUE(gViewBilling);
        GivesPassword(user, "it's");
        Click(kApply);
        EXPECT_FALSE(IsEnabled("cmdChange") || IsEnabled(kApply));
        Click(kCancel);
    });
    // Clearing the last flag removes the row, and the password with it.
    EXPECT_TRUE(Rows("SELECT * FROM tblSecurity").isEmpty());
    EXPECT_TRUE(gPassword.isEmpty() && !gViewBilling);
}

TEST_F(Security, ChangingThePasswordNeedsTheOldOneAndANewOneTypedTwice)
{
    Protect(*this, {"ViewClients"});
    Start();
    InSecurity([&] {
        user.WorksIn("frmPassChange", [&] {
            Type("wrong");
            user.Reads(kInvalid);
            Click("cmdOK");
            Type(kPassword);
            user.Reads(kBlank);
            Click("cmdOK");
            user.Reads(kBlank);
            Type("\n");
            user.Reads("The confirmation does not match the New Password you typed.");
            // "New" and "new" differ only in case and do not match. Afterwards the focus is in the
            // confirmation, so only that is typed again.
            Type("New\nnew\n\n");
            EXPECT_EQ(user.last.title, "Login");
            Type("New\n\n");
        });
        Click("cmdChange");
        // The new password was stored by its own dialog, so cancelling this one does not take it
        // back.
        Click(kCancel);
    });
    EXPECT_TRUE(PasswordMatches(StoredPassword(), "New"));
    EXPECT_EQ(gPassword, StoredPassword());
    EXPECT_EQ(StoredFlags(), "ViewClients");
    EXPECT_FALSE(gPasswordGiven);
}

TEST_F(Security, AFailedWriteChangesNeitherTheTableNorTheValues)
{
    Start();
    InSecurity([&] {
        Click("chkSecurity(1)");
        InPassChange("a\na\n\n");
        user.Reads(user.DataFileLocked());
        WhileLocked([] { Click(kApply); });
        EXPECT_TRUE(gPassword.isEmpty() && !gEditTimes && StoredPassword().isEmpty());

        // The password is asked for afresh after the failed write; "a" must not have been kept.
        InPassChange("b\nb\n\n");
        Click(kApply);
        InPassChange("b\nc\nc\n\n");
        user.Reads(user.DataFileLocked());
        WhileLocked([] { Click("cmdChange"); });
        Click(kOK);
    });
    // One entry for each of the two writes that failed, the flags first and the password second.
    EXPECT_EQ(TakeLog().count("frmSecurity"), 2);
    EXPECT_TRUE(PasswordMatches(gPassword, "b"));
    EXPECT_EQ(StoredPassword(), gPassword);
}

TEST_F(Security, APasswordSetElsewhereSinceTheStartIsAskedForAndKeepsItsOneRow)
{
    Start();
    // Protected only after the start, so the program's globals still say that there is no
    // password. The dialog has to look in the table before it writes.
    Protect(*this, {"ViewBilling"});
    InSecurity([&] {
        Click("chkSecurity(5)");
        RefusesPassword(user);
        Click(kApply);
        EXPECT_EQ(StoredFlags(), "ViewBilling");
        GivesPassword(user);
        Click(kOK);
    });
    // The dialog never showed ViewBilling as ticked, so its own choice replaces that flag in the
    // same row.
    EXPECT_EQ(StoredFlags(), "EditEmployees");
    EXPECT_TRUE(PasswordMatches(StoredPassword(), kPassword));
}

TEST_F(Security, TheItemGridFollowsTheBillingFlagWhenTheDialogCloses)
{
    Sql("INSERT INTO tblInvoice (InvoiceID) VALUES (1)");
    // Another flag stays set throughout, so the password outlives the clearing of box 7 and is
    // asked for in both passes.
    Protect(*this, {"EditTimes"});
    Start();
    GoTo(Tab::Invoices);
    for (const bool usable : {false, true}) {
        InSecurity([&] {
            Click("chkSecurity(7)");
            GivesPassword(user);
            Click(kOK);
        });
        EXPECT_EQ(IsEnabled("tgrdInvoiceItems"), usable);
    }
}

TEST_F(Security, TheViewBoxOfTheTabShownCannotBeChanged)
{
    Start();
    // Each tab with the number of its own view box, which must stay locked while that tab is
    // shown. Invoices and Payments share box 8; 0 means that no box is locked.
    const std::pair<Tab, int> cases[] = {{Tab::RecordedTimes, 2}, {Tab::Clients, 4},  {Tab::Employees, 6},
                                         {Tab::Invoices, 8},      {Tab::Payments, 8}, {Tab::Reports, 0}};
    for (const auto& [tab, fixed] : cases) {
        GoTo(tab);
        InSecurity([fixed] {
            for (int box = 1; box <= 8; ++box)
                EXPECT_EQ(IsEnabled(QString("chkSecurity(%1)").arg(box)), box != fixed) << fixed;
            Click(kOK);
        });
    }
}

TEST_F(Security, ThePromptHasTheKeyboardInItsBox)
{
    UseRegion("de_DE");
    Protect(*this, {"EditBilling"});
    ASSERT_TRUE(Start());
    GoTo(Tab::Payments);
    user.WorksIn("frmPassword", [] {
        EXPECT_EQ(QApplication::activeWindow(), &Get("frmPassword"));
        EXPECT_EQ(QApplication::focusWidget(), &Get("txtPassword"));
        Type(kPassword + u'\n');
    });
    Click("New");
    // The click that raised the prompt must carry on once the password is given, and add exactly
    // one payment.
    EXPECT_EQ(Rows("SELECT PaymentID FROM tblPayment").size(), 1);
}

} // namespace
} // namespace tarn
