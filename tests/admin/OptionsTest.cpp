/*
 * Tests the options dialog by driving the whole program: steps are queued for the dialog, the menu
 * opens it, and the results are read back from settings, globals and the database. General options
 * go to the settings under kOptionsKey, while the biller goes to tblBiller and the first invoice
 * number to tblVersion, so the tests look in both places. Starting the program again in the same
 * test stands for a restart and shows what really was stored. Messages have to be announced with
 * user.Reads before the action that raises them.
 */
#include "core/Money.h"
#include "core/Settings.h"
#include "core/libRegistry.h"
#include "platform/desktop/SingleInstance.h"
#include "support/window/RunningProgram.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QTabWidget>

#include <sys/stat.h>

namespace tarn {
namespace {

const QString kOK = "cmdOptions(0)";
const QString kApply = "cmdOptions(2)";
const QString kStart = "mskOptionsManHrsStart";
const QString kLocation = "txtOptionsDataLocation";
// Compared as a whole with the message shown, so the two carriage returns and the wording must
// match the program exactly.
const QString kRestarting =
    "The data location has been changed.\r\rTarnwick will now restart for the changes to take effect.";

class Options : public RunningProgram {
protected:
    // The steps are queued before the menu is used, because they have to be waiting when the
    // dialog opens. They have run by the time this returns, so they may capture a test's locals by
    // reference and the test may check results straight afterwards.
    void InOptions(std::function<void()> steps)
    {
        user.WorksIn("frmOptions", std::move(steps));
        Menu("mnuToolsOptions");
    }

    static void TurnToBiller() { Get<QTabWidget>("SSTabOptions").setCurrentIndex(1); }
    static QString Setting(const QString& name) { return GetRegValue(kOptionsKey, name); }
    // Columns come back joined by '|' and rows by ';', so an unwanted second biller row would make
    // a comparison fail.
    QString Biller(const QString& fields) { return Rows("SELECT " + fields + " FROM tblBiller").join(u';'); }
    QString InvStart() { return Rows("SELECT InvStart FROM tblVersion").join(u';'); }

    // The folder is created relative to the current directory but the path is built from Folder(),
    // so both must be the same place. The copy holds what the database holds at that moment; later
    // changes to the open one do not reach it.
    QString MakeOtherDatabase()
    {
        const QString path = Folder() + "/other firm/tarn.trd";
        EXPECT_TRUE(QDir().mkdir("other firm") && QFile::copy(gDatabasePath, path));
        return path;
    }

    // After the steps, which close the dialog, the program announces its restart.
    void Relocate(std::function<void()> steps, const QStringList& messages = {kRestarting})
    {
        // The messages are queued after the steps and in the order they are to appear, since they
        // come up once the steps have changed the location.
        user.WorksIn("frmOptions", std::move(steps));
        for (const QString& message : messages)
            user.Reads(message);
        Menu("mnuToolsOptions");
    }
};

TEST_F(Options, EverySettingSurvivesARestartUnderADecimalComma)
{
    UseRegion("de_DE");
    Start();
    const QStringList ticked{"optOptionsRounding(2)", "optOptionsBilling(3)",  "optOptionsManTimesEnd(1)",
                             "chkOptionsAlarm",       "chkManHrsDefaultToday", "chkOptionsInTray"};
    InOptions([&] {
        for (const QString& control : ticked)
            Click(control);
        // Kept out of the ticked list because this click clears the box; the second start expects
        // it unticked.
        Click("chkOptionsMasks");
        // Billing option 3 was chosen above, so the cycle list with index 3 is the one in use and
        // list 0 is hidden.
        EXPECT_FALSE(IsShown("cboOptionsCycle(0)"));
        Choose("cboOptionsCycle(3)", "End");
        // Typed as a 24-hour time: 1330 is stored as 1:30, and the half of the day is kept apart
        // in optOptionsManHrsStart(1).
        Fill(kStart, "1330\t");
        Fill("txtOptionsVAT", "7,125");
        // The line break at the end is the Return key, which stores everything and closes the
        // dialog.
        Fill("mskOptionsInvStart", "1001\n");
    });
    EXPECT_EQ(Setting("VAT"), "7,125");
    EXPECT_EQ(Setting("Cycle"), "3");
    EXPECT_EQ(Setting("ManHoursStartTime"), "1:30");
    GoTo(Tab::Invoices);
    EXPECT_TRUE(IsShown("mskInvoiceVAT"));
    // The stored queries work out VAT at the new percent, and after the next start too.
    const QString vatOf100 = "SELECT Cents(100 * [VATPercent] / 100) FROM tblVersion";
    // 100 at 7.125 percent is 7.125, and the half cent goes up to 7.13.
    EXPECT_EQ(Rows(vatOf100), QStringList{"7.13"});

    // Both globals are cleared so that the values found after the next start can only have come
    // from the stored settings.
    gVATPercent = {};
    gRounding = {};
    Start();
    EXPECT_EQ(gVATPercent, Currency::FromText(u"7.125"));
    EXPECT_EQ(Rows(vatOf100), QStringList{"7.13"});
    EXPECT_EQ(gRounding, Rounding::HalfHour);
    InOptions([&] {
        for (const QString& control : ticked)
            EXPECT_TRUE(IsChecked(control)) << control.toStdString();
        EXPECT_TRUE(IsChecked("optOptionsManHrsStart(1)") && !IsChecked("chkOptionsMasks"));
        EXPECT_EQ(Text("cboOptionsCycle(3)"), "End");
        // The mask is five characters wide, so the missing first digit of 1:30 shows as an
        // underscore.
        EXPECT_EQ(Text(kStart), "_1:30");
        EXPECT_EQ(Text("txtOptionsVAT"), "7,125");
        EXPECT_EQ(Text("mskOptionsInvStart"), "1001");
        Click(kOK);
    });
}

TEST_F(Options, NothingIsWrittenWithoutAChangeOrAfterCancel)
{
    Start();
    const QByteArray database = ReadFile(gDatabasePath);
    InOptions([] {
        // Twenty tabs carry the focus from control to control. Merely entering and leaving a field
        // must not count as a change.
        Type(QString(20, u'\t'));
        EXPECT_FALSE(IsEnabled(kApply));
        Click(kOK);
    });
    // Changes on both tabs are pending when Escape is pressed, so a value written early from
    // either one would show up below.
    InOptions([] {
        Click("optOptionsRounding(3)");
        Fill("mskOptionsInvStart", "5");
        TurnToBiller();
        Fill("txtOptionsBiller(0)", "Dropped");
        Press(Qt::Key_Escape);
    });
    EXPECT_EQ(gRounding, Rounding::Minute);
    EXPECT_EQ(Setting("ManTimesEndRange"), "");
    // Comparing the bytes also catches a write that stores the same values again. EXPECT_TRUE
    // keeps a failure from printing two whole databases.
    EXPECT_TRUE(ReadFile(gDatabasePath) == database);
}

TEST_F(Options, AStoredCycleBeyondItsListIsResetAtTheStartWithAMessage)
{
    // Billing 2 selects cboOptionsCycle(2), which has no entry 5. The start resets the setting to
    // 0, shown in that list as "1st, 16th".
    SetRegValue(kOptionsKey, "Billing", "2");
    SetRegValue(kOptionsKey, "Cycle", "5");
    user.Reads("The Cycle setting was not one of its choices and has been set to 0.");
    Start();
    EXPECT_EQ(user.last.sign, Sign::Warning);
    EXPECT_THAT(TakeLog().toStdString(), testing::HasSubstr("Cycle setting was not one of its choices"));
    EXPECT_EQ(Setting("Cycle"), "0");
    InOptions([] {
        EXPECT_EQ(Text("cboOptionsCycle(2)"), "1st, 16th");
        // The correction was already stored at the start, so the dialog opens with nothing to
        // apply.
        EXPECT_FALSE(IsEnabled(kApply));
        Click(kOK);
    });
}

TEST_F(Options, TheStartTimeIsCompletedOrRefusedAndAnEmptyOneChangesNothing)
{
    Start();
    InOptions([&] {
        // The order matters: the empty entry comes last and must leave the 10:15 of the case
        // before it. 2215 becomes 10:15 with the range PM.
        const std::pair<const char*, const char*> cases[] = {
            {"8", "8:00"}, {"7:45", "7:45"}, {"2215", "10:15"}, {"", "10:15"}};
        for (const auto& [typed, stored] : cases) {
            Fill(kStart, QString(typed) + u'\t');
            Click(kApply);
            EXPECT_EQ(Setting("ManHoursStartTime"), stored);
            EXPECT_EQ(Text(kStart), QString(stored).rightJustified(5, u'_'));
        }
        EXPECT_EQ(gManHoursStartRange, Daytime::PM);

        user.Reads("Invalid time entry");
        Fill(kStart, "25\n");
        // The bad time now sits on the hidden first tab. OK must refuse it again, bring that tab
        // back and put the focus in the field.
        TurnToBiller();
        user.Reads("Invalid time entry");
        Click(kOK);
        EXPECT_EQ(Focused(), kStart);
        Press(Qt::Key_Escape);
    });
    EXPECT_EQ(gManHoursStartTime, "10:15");
}

TEST_F(Options, TheVATMustBeANumberAndCountsAsZeroWhenEmpty)
{
    SetRegValue(kOptionsKey, "VAT", "19");
    Start();
    // The Invoices tab is open before the dialog is, so its VAT box has to vanish when the rate
    // becomes zero, without a new start.
    GoTo(Tab::Invoices);
    InOptions([&] {
        user.Reads("Entry must be numeric.");
        Fill("txtOptionsVAT", "a");
        EXPECT_EQ(Text("txtOptionsVAT"), "19");
        // One Delete empties the box, so the refused letter must have left the restored 19
        // selected. Apply is still off here, yet Return stores the empty entry as 0.
        Press(Qt::Key_Delete);
        EXPECT_FALSE(IsEnabled(kApply));
        Type("\n");
    });
    EXPECT_EQ(Setting("VAT"), "0");
    EXPECT_FALSE(IsShown("mskInvoiceVAT"));
}

TEST_F(Options, AVATOverAHundredPercentIsRefusedWhetherTypedOrKept)
{
    SetRegValue(kOptionsKey, "VAT", "19");
    Start();
    InOptions([&] {
        user.Reads("VAT must be a percentage from 0 to 100.");
        Fill("txtOptionsVAT", "1000");
        EXPECT_EQ(Text("txtOptionsVAT"), "19");
        // Pasted whole, a number that no amount can hold is still a number.
        QApplication::clipboard()->setText("1e20");
        user.Reads("VAT must be a percentage from 0 to 100.");
        Focus("txtOptionsVAT");
        Press(Qt::ControlModifier | Qt::Key_V);
        EXPECT_EQ(Text("txtOptionsVAT"), "19");
        // 100 itself is within the range and is accepted.
        Fill("txtOptionsVAT", "100\n");
    });
    EXPECT_EQ(Setting("VAT"), "100");

    // Written past the dialog's own check, so only the start can catch it; it warns, logs and
    // stores 0.
    SetRegValue(kOptionsKey, "VAT", "99999999999999");
    user.Reads("The VAT setting was not a percentage from 0 to 100 and has been set to 0.");
    Start();
    EXPECT_THAT(TakeLog().toStdString(), testing::HasSubstr("percentage from 0 to 100"));
    EXPECT_EQ(Setting("VAT"), "0");
    GoTo(Tab::Invoices);
    EXPECT_FALSE(IsShown("mskInvoiceVAT"));
}

TEST_F(Options, AStartingNumberChangedAndChangedBackEndsAsShown)
{
    Start();
    const QString before = InvStart();
    InOptions([&] {
        // The second pass goes back to the number found when the dialog opened. It must be
        // compared with what was last applied, or the change back would be skipped and 1001 would
        // stay.
        for (const QString& number : {QString("1001"), before}) {
            Fill("mskOptionsInvStart", number + u'\t');
            Click(kApply);
            EXPECT_EQ(InvStart(), number);
        }
        Click(kOK);
    });
}

TEST_F(Options, TheBillerIsStoredByApplyAndByTheCloseBox)
{
    Start();
    InOptions([&] {
        EXPECT_FALSE(IsShown("lblBillerRequired"));
        // Turning the masks off brings up the plain boxes for postcode and telephone in place of
        // the masked ones.
        Click("chkOptionsMasks");
        TurnToBiller();
        EXPECT_TRUE(IsShown("lblBillerRequired"));
        Fill("txtOptionsBiller(0)", "O'Neil\tMain St\t4\tYork\tPA\t17401\t7175550100");
        Click(kApply);
        // The one postcode typed lands in both zip columns, and the ten bare digits of the
        // telephone are still stored as (717) 555-0100.
        EXPECT_EQ(Biller("BillerName, BillerState, BillerZip, BillerZipNoMask, BillerVoiceNoMask"),
                  "O'Neil|PA|17401|17401|(717) 555-0100");
        EXPECT_FALSE(IsShown("mskOptionsBiller(0)") || IsEnabled(kApply));

        Fill("txtOptionsBillerNoMask(0)", "YO1 7HH");
        EXPECT_TRUE(IsEnabled(kApply));
        // Unlike Escape, the close box stores what is pending.
        Get("frmOptions").close();
    });
    EXPECT_EQ(Biller("BillerZipNoMask"), "YO1 7HH");
}

TEST_F(Options, ALocationThatNamesNoDatabaseIsRefusedBeforeAnythingIsApplied)
{
    Start();
    InOptions([&] {
        user.Picks(Folder() + "/TARN.TRD");
        user.Reads("Invalid file.");
        Click("cmdOptionsDataLocation");
        // An empty pick stands for a cancelled file dialog: no message comes and the path stays.
        user.Picks("");
        Click("cmdOptionsDataLocation");
        EXPECT_EQ(Text(kLocation), gDatabasePath);

        Click("optOptionsRounding(1)");
        // Nothing at all, a name without a folder, a folder without a name, and a name that only
        // ends like the right one.
        for (const QString typed : {"", "tarn.trd", "/srv/", "/srv/mytarn.trd"}) {
            user.Reads("Invalid file.");
            Fill(kLocation, typed + u'\n');
        }
        // What lies there and is no file is called what it is; opening it would wait on a pipe for good.
        ASSERT_TRUE(QDir().mkpath("folder/tarn.trd") && QDir().mkdir("pipe"));
        ASSERT_EQ(mkfifo("pipe/tarn.trd", 0644), 0);
        for (const QString kind : {"folder", "pipe"}) {
            const QString path = Folder() + u'/' + kind + "/tarn.trd";
            user.Reads("'" + path + "' is a " + kind + ", not a data file.");
            Fill(kLocation, path + u'\n');
        }
        Press(Qt::Key_Escape);
    });
    // The rounding ticked earlier was still pending at each refusal, so it must not have been
    // applied along the way.
    EXPECT_EQ(gRounding, Rounding::Minute);
    EXPECT_EQ(DataDir(), Folder());
}

TEST_F(Options, ANewLocationSavesTheBillerToTheOpenDatabaseAndRestarts)
{
    const QString other = MakeOtherDatabase();
    Start();
    Relocate([&] {
        user.Picks(other);
        Click("cmdOptionsDataLocation");
        TurnToBiller();
        Fill("txtOptionsBiller(0)", "Old Firm");
        Click(kApply);
    });
    EXPECT_TRUE(ended);
    EXPECT_EQ(desktop.restarts, QStringList{gAppPath});
    // The program that takes over must not find its predecessor still registered, or it would
    // think it is a second copy.
    EXPECT_FALSE(SingleInstance("tarnwick").AnotherIsRunning());
    // The database in use is still the old one here, so the biller typed before the restart
    // belongs to it.
    EXPECT_EQ(Biller("BillerName"), "Old Firm");

    Start();
    EXPECT_EQ(gDatabasePath, other);
    // The copy was made before the biller was typed, so its name is still empty there; Rows shows
    // that as "Null".
    EXPECT_EQ(Biller("BillerName"), "Null");
}

TEST_F(Options, ARunningTimingForbidsBrowsingAndSurvivesTheRestart)
{
    AddSmallFirm();
    const QString other = MakeOtherDatabase();
    Start();
    Choose("cboTimerEmployees", "Baker, Bob");
    Choose("cboTimerClients", "Acme");
    Choose("cboTimerProjects", "Build");
    Choose("cboTimerTasks", "Coding");
    Click("sscmdTimer");
    Relocate([&] {
        // Only the browse button is barred during a timing. The path typed next is accepted, and
        // the restart goes ahead.
        user.Reads("This operation is disallowed while Timing is in progress.  Stop the Timer and retry.");
        Click("cmdOptionsDataLocation");
        Fill(kLocation, other + u'\n');
    });

    user.Answers("Timing was in progress when Tarnwick last ended.  "
                 "Do you wish to continue the timing of the task?",
                 Answer::Yes);
    Start();
    EXPECT_TRUE(gTiming);
    EXPECT_EQ(Text("cboTimerProjects"), "Build");
}

TEST_F(Options, ADamagedDatabaseCanBeLeftAndAFailedRestartIsTold)
{
    const QString other = MakeOtherDatabase();
    // The good copy is made first; then the open database is overwritten with bytes that no
    // database starts with.
    WriteFile(gDatabasePath, QByteArray(4096, 'x'));
    user.Answers(user.OfferOfAnother("The file '" + gDatabasePath + "' is not a database."), Answer::No);
    Start();
    TakeLog();
    EXPECT_FALSE(IsEnabled("mnuToolsSecurity"));

    desktop.restartWorks = false;
    Relocate(
        [&] {
            // What is stored in the database is switched off when none could be opened, but the
            // location stays usable, as it is the way out.
            EXPECT_FALSE(IsEnabled("txtOptionsBiller(0)") || IsEnabled("mskOptionsInvStart"));
            Fill(kLocation, other + u'\n');
        },
        {kRestarting, "Tarnwick could not be restarted.  Please start it again yourself."});
    EXPECT_TRUE(ended);
    // The new location is kept although the restart failed, so starting by hand opens the right
    // database.
    EXPECT_EQ(DataDir() + "/tarn.trd", other);
}

} // namespace
} // namespace tarn
