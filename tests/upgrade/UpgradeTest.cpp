/*
 * Brings databases of older versions up to date and checks their structure, rows, settings and
 * what the user is told. Each test begins with a file of the first version, which replaces the
 * usual one. It then climbs by Upgrade or Control, one stage for each call, or by a full Start in
 * which user answers the real dialogs. All of them work on the file at gDatabasePath, so a test
 * can open it between stages to damage it or compare its bytes.
 */
#include "core/Settings.h"
#include "core/libRegistry.h"
#include "core/libTarnwick.h"
#include "core/libVersion.h"
#include "core/schema/Schema.h"
#include "core/upgrade/Levels.h"
#include "core/upgrade/Steps.h"
#include "platform/db/Structure.h"
#include "support/OldDatabase.h"
#include "support/OtherUser.h"
#include "support/window/RunningProgram.h"

#include <QFile>
#include <QScopeGuard>

#include <unistd.h>

namespace tarn {
namespace {

using testing::ElementsAre;

// The messages must match to the letter, including the carriage returns that part their lines.
const QString kWarning =
    "WARNING:\rVersion Control is about to modify the structure of the database.\rIf the "
    "application is open by any other users, fatal errors may result.\rDo you wish to continue?";
const QString kStop = "The application will be terminated.\rInsure that no other users are running the "
                      "application, and restart this version.";
// Follows kStop when the user refuses the first question or a colleague has the file open, but not
// after a refusal of the second question.
const QString kNote =
    "\r\rOnce this process is complete, insure that all other workstations are upgraded to this "
    "version prior to their connection to the altered data architecture.";

class Upgrading : public RunningProgram {
protected:
    // Runs in place of the base class's own SetUp.
    void SetUp() override { UseFirstVersion(); }

    static void UseFirstVersion()
    {
        QFile::remove(gDatabasePath);
        CreateFirstVersionDatabase(gDatabasePath);
    }

    // Version control as a start runs it, with Yes to every question. Gives what was said.
    static QString Control()
    {
        // Questions are noted as "Asked" and the other messages in full, in the order they came.
        // An empty result means that the run was silent.
        QStringList said;
        const auto note = [&](const QString& text) { said += text; };
        const auto agree = [&](const QString&) {
            said += "Asked";
            return true;
        };
        RunVersionControl({agree, note, note, note});
        return said.join(", ");
    }

    // Takes the file to the last version that has charges in the invoice's own row.
    static void ReachVersion202()
    {
        // The three calls lead from the first version to 2.0, 2.01 and 2.02.
        Database database = OpenDatabase();
        for (int start = 0; start < 3; ++start)
            Upgrade(database);
    }

    // An empty table gives an empty text here, not a failure.
    QString Version() { return Rows("SELECT Version FROM tblVersion").value(0); }

    static void ExpectCurrentStructure()
    {
        const Structure structure(OpenDatabase());
        for (TableDef table : SchemaTables()) {
            // An upgraded file may allow empty text in this one field where the schema does not,
            // so the expected definition is loosened to match. All else must be equal.
            for (FieldDef& field : table.fields)
                field.allowZeroLength |= field.name == "FAX" && table.name == "tblClient";
            EXPECT_TRUE(structure.Table(table.name) == table) << table.name.toStdString();
        }
        // The order of the relations is left open, since upgrading may add them in another order
        // than a new file does.
        EXPECT_THAT(structure.Relations(), testing::UnorderedElementsAreArray(SchemaRelations()));
        for (const QueryDef& query : SchemaQueries())
            EXPECT_EQ(structure.QueryText(query.name), query.text);
    }
};

// Follows one file all the way: three runs of version control and then a start of the whole
// program. The old choice 2 for billing, stored beforehand, must come out as the monthly cycle.
TEST_F(Upgrading, TheFirstVersionReachesTheCurrentOneInFourStartsAndLosesNothing)
{
    SetRegValue(kOptionsKey, "Billing", "2");
    // The first stage asks twice; each later one asks once.
    EXPECT_EQ(Control(), "Asked, Asked");
    EXPECT_EQ(Version(), "Version 2.0");
    EXPECT_THAT(Rows("SELECT InvoiceID, Hours, ItemCharge FROM qselInvoice"),
                ElementsAre("1|1.5|20", "2|2|5"));
    EXPECT_THAT(Rows("qaggAcctsReceivable"), ElementsAre("1", "2", "3"));
    for (const char* version : {"Version 2.01", "Version 2.02"}) {
        EXPECT_EQ(Control(), "Asked");
        EXPECT_EQ(Version(), version);
    }
    user.Answers(kWarning, Answer::Yes);
    user.Reads("Version upgrade completed.");
    ASSERT_TRUE(Start());

    // Nothing is left to do, so a further run neither asks nor tells.
    EXPECT_EQ(Control(), "");
    ExpectCurrentStructure();
    EXPECT_EQ(gBillingCycle, BillingCycle::Monthly);
    EXPECT_EQ(gManTimesEndRange, Daytime::PM);
    EXPECT_THAT(Rows("SELECT * FROM tblInvoiceItems ORDER BY InvoiceID, ItemID"),
                ElementsAre("1|1|1.5|Hourly Consultation March|75", "1|2|1|Travel to the site and back ag|20",
                            "2|1|2|Hourly Consultation |80", "2|2|1|Null|5",
                            "3|1|1|Hourly Consultation May|80"));
    // Invoice 1 comes to 1.5 * 75 + 20 = 132.50, of which 32.50 is open. Invoice 2 is settled and
    // so not listed.
    EXPECT_THAT(Rows("SELECT InvoiceID, Balance FROM qselOpenInvoices"), ElementsAre("1|32.5", "3|80"));
    // The client's balance is the sum over the open invoices, 32.50 + 80 = 112.50, and is repeated
    // on each invoice.
    EXPECT_THAT(
        Rows("SELECT DISTINCT InvoiceID, PONumber, ClientBalance FROM qselInvoice ORDER BY InvoiceID"),
        ElementsAre("1|PO-7|112.5", "2|PO-7|112.5", "3|Null|112.5"));
    EXPECT_THAT(Rows("SELECT PaymentMethod, CreditCardType, CreditCardNumber FROM tblPayment"),
                ElementsAre("Check|Null|Null", "Credit Card|Store|1234"));
    EXPECT_THAT(Rows("SELECT State, ZipNoMask FROM tblClient"), ElementsAre("NY|10001-1234"));
    EXPECT_THAT(Rows("SELECT State, PhoneNoMask FROM tblEmployee"), ElementsAre("Vermo|(555) 000-1111"));
    EXPECT_THAT(Rows("SELECT Comments, HoursToMin FROM qselReportTimes"), ElementsAre("|1.5"));
    EXPECT_THAT(Rows("SELECT TimeID, Comments FROM tblArchive"), ElementsAre("7|"));
    EXPECT_THAT(Rows("SELECT ProjectDescription FROM tblProject"), ElementsAre("Design"));
    // The tables are joined without a condition, so a single row also proves that each of them
    // gives just one.
    EXPECT_THAT(
        Rows("SELECT Terms, InvStart, ReportID FROM tblTerms, tblVersion, tblReport WHERE ReportID > 6"),
        ElementsAre("Due Upon Receipt|1|7"));
}

// Builds the structure of each later version step by step and upgrades from there. A step that ran
// although the file already had its result would fail or spoil the structure.
TEST_F(Upgrading, EveryLaterVersionRunsOnlyWhatItLacks)
{
    using Step = void (*)(Database&);
    const Step addInvStart = [](Database& database) {
        Structure(database).AppendField("tblVersion", {"InvStart", FieldType::Long});
    };
    const Step relateProjects = [](Database& database) {
        // These projects must go first, since the relation demands an existing client for every
        // project.
        database.Execute("DELETE FROM tblProject WHERE ClientID = 9");
        Structure(database).AddRelation({"Old", "tblClient", {"ClientID"}, "tblProject", {"ClientID"}});
    };
    // Each entry's steps are what its versions had beyond those of the entry before.
    const std::vector<std::pair<QStringList, std::vector<Step>>> history = {
        {{"2.03", "2.04"}, {}},
        {{"2.5", "2.6", "2.61", "2.62"}, {ConvertInvoiceItems}},
        {{"2.7", "2.71", "2.72"}, {addInvStart}},
        {{"2.8", "2.81", "2.82", "2.83"}, {AddNoMaskFields, CreateBillingQuery, relateProjects}},
        {{"2.84", "2.85"}, {UpdateInvoiceQueries}},
        {{"2.86", "2.87"}, {AllowEmptyNoMaskFields}},
    };

    ReachVersion202();
    for (const auto& [levels, steps] : history) {
        // The steps add up: the file keeps those of the earlier entries. Each database is closed
        // at the end of its round, before the bytes are read.
        for (const Step step : steps) {
            Database database = OpenDatabase();
            step(database);
        }
        const QByteArray asItWas = ReadFile(gDatabasePath);
        for (const QString& level : levels) {
            SCOPED_TRACE(level.toStdString());
            Sql("UPDATE tblVersion SET Version = ?", {"Version " + level});
            EXPECT_EQ(Control(), "Asked, Version upgrade completed.");
            EXPECT_EQ(Version(), kSchemaVersion);
            ExpectCurrentStructure();
            // Takes back the upgrade, so that the next version, or the next entry's steps, start
            // from the older structure.
            WriteFile(gDatabasePath, asItWas);
        }
    }
}

// The texts of earlier builds: one summed exact products, left VAT out and took payments as stored, one put
// the line's amount among the documented columns.
TEST_F(Upgrading, AFileOfTheCurrentVersionGetsTheQueriesThatSumMoneyAndKeepsItsVersion)
{
    {
        Database database = OpenDatabase();
        // Each call climbs one stage, and the loop ends as soon as Upgrade reports that the file
        // is current.
        for (int start = 0; start < 4 && !Upgrade(database); ++start) {
        }
        Structure structure(database);
        structure.SetQueryText("qaggInvoiceTotal",
                               "SELECT tblInvoiceItems.InvoiceID, Sum([ItemQty]*[ItemRate]) AS InvoiceAmt "
                               "From tblInvoiceItems GROUP BY tblInvoiceItems.InvoiceID;");
        for (const char* name : {"qselInvoice", "qselBilling"})
            structure.SetQueryText(name,
                                   "SELECT InvoiceID, ItemDesc, ItemQty, ItemRate, Cents(CCur(ItemQty) * "
                                   "ItemRate) AS ItemAmt, 0 AS ItemType FROM tblInvoiceItems;");
        structure.SetQueryText(
            "qselClientPaymentHistory",
            "SELECT tblInvoice.ClientName, tblPayment.PaymentAmt FROM tblInvoice INNER JOIN "
            "tblPayment ON tblInvoice.InvoiceID = tblPayment.InvoiceID");
        // A missing query must be restored just as an outdated one is replaced.
        structure.DeleteQuery("qselOpenInvoices");
    }
    ASSERT_EQ(Version(), kSchemaVersion);
    // The queries are rewritten without a question or a message, as the version stays the same.
    EXPECT_EQ(Control(), "");
    EXPECT_EQ(Version(), kSchemaVersion);
    ExpectCurrentStructure();
    for (const char* name : {"qselInvoice", "qselBilling"}) {
        // Columns are checked by position too: the amount and its flag must come last, behind the
        // documented ones.
        const std::vector<Column> columns = OpenDatabase().OpenRecordset(name).Columns();
        EXPECT_EQ(columns.end()[-2].name + ", " + columns.back().name, "ItemAmt, AmountsReadable");
    }

    // Once they are current, a start does not write to the file.
    const QByteArray current = ReadFile(gDatabasePath);
    EXPECT_EQ(Control(), "");
    EXPECT_TRUE(ReadFile(gDatabasePath) == current);
}

// The time report's query is written in the region of the start that made it, and the money queries' rewrite
// leaves it so.
TEST_F(Upgrading, TheRewriteOfTheMoneyQueriesKeepsARegionalTimeReportQuery)
{
    const QString regional = ReportTimesQueryText("d.m.yyyy", "h.nn AM/PM");
    {
        Database database = OpenDatabase();
        for (int start = 0; start < 4 && !Upgrade(database); ++start) {
        }
        Structure structure(database);
        structure.SetQueryText("qselReportTimes", regional);
        // Gives the start a reason to rewrite the money queries; without one, the regional text
        // would survive untested.
        structure.DeleteQuery("qaggInvoiceTotal");
    }
    EXPECT_EQ(Control(), "");
    const Structure structure(OpenDatabase());
    EXPECT_EQ(structure.QueryText("qaggInvoiceTotal"), SchemaQueryText("qaggInvoiceTotal"));
    EXPECT_EQ(structure.QueryText("qselReportTimes"), regional);
}

// As for a user who may only read the shared file: the start leaves the file's texts in it.
TEST_F(Upgrading, AFileThatCannotBeWrittenKeepsItsOlderQueriesAndStarts)
{
    {
        Database database = OpenDatabase();
        for (int start = 0; start < 4 && !Upgrade(database); ++start) {
        }
        Structure(database).SetQueryText("qaggInvoiceTotal",
                                         "SELECT InvoiceID, Sum(ItemRate) AS InvoiceAmt FROM tblInvoiceItems "
                                         "GROUP BY InvoiceID;");
    }
    const QByteArray before = ReadFile(gDatabasePath);
    const QFile::Permissions usual = QFile::permissions(Folder());
    ASSERT_TRUE(QFile::setPermissions(gDatabasePath, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // The folder is closed to writing as well, so that no journal can be created beside the file.
    ASSERT_TRUE(QFile::setPermissions(Folder(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                    QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
    // The superuser may write anywhere.
    const uid_t user = geteuid();
    // Only the effective user changes, which lets a superuser switch back afterwards. For anyone
    // else this sets the id they already have.
    ASSERT_EQ(seteuid(user == 0 ? 65534 : user), 0);
    // Takes the user back first, since the other one may not change the folder's permissions. It
    // runs even if a check below ends the test.
    const auto restore = qScopeGuard([&] {
        EXPECT_EQ(seteuid(user), 0);
        QFile::setPermissions(Folder(), usual);
    });

    EXPECT_EQ(Control(), "");
    EXPECT_FALSE(gUpgradeFailed);
    EXPECT_TRUE(ReadFile(gDatabasePath) == before);
}

TEST_F(Upgrading, AnUnknownVersionChangesNothing)
{
    // A later version passes in silence. A text that is no known version is asked about but still
    // changes nothing, and the capital V counts.
    for (const auto& [version, said] :
         {std::pair{"Version 2.9", ""}, {"Old", "Asked"}, {"version 2.5", "Asked"}}) {
        Sql("UPDATE tblVersion SET Version = ?", {version});
        EXPECT_EQ(Control(), said);
        EXPECT_EQ(Version(), version);
        EXPECT_FALSE(gUpgradeFailed);
    }
}

TEST_F(Upgrading, EveryLineMovesUpToMakeRoomForTheHours)
{
    ReachVersion202();
    for (const int line : {2, 3})
        Sql("INSERT INTO tblInvoiceItems VALUES (1, ?, 'More', ?)", {line, line});
    Control();
    EXPECT_THAT(Rows("SELECT ItemID, ItemRate FROM tblInvoiceItems WHERE InvoiceID = 1 ORDER BY ItemID"),
                ElementsAre("1|75", "2|20", "3|2", "4|3"));
}

TEST_F(Upgrading, AFailureLeavesTheFileAndTheSettingsAsTheyWereAndEndsTheStart)
{
    ReachVersion202();
    // The upgrade creates a query of this name itself, so it fails on finding one there.
    Structure(OpenDatabase()).CreateQuery("qselBilling", "SELECT * FROM tblTerms");
    SetRegValue(kOptionsKey, "Billing", "2");
    const QByteArray before = ReadFile(gDatabasePath);

    user.Answers(kWarning, Answer::Yes);
    user.ReadsErrorNotice();
    EXPECT_FALSE(Start());
    EXPECT_TRUE(TakeLog().contains("qselBilling"));
    // Equal bytes prove that the steps done before the failure were undone too.
    EXPECT_TRUE(ReadFile(gDatabasePath) == before);
    EXPECT_EQ(GetRegValue(kOptionsKey, "Billing"), "2");
}

// Three starts on the same file: a No to the first question, a No to the second, and a Yes while a
// colleague is connected. None may get past version control.
TEST_F(Upgrading, ANoOrAnotherUserEndsTheStart)
{
    user.Answers(kWarning, Answer::No);
    user.Reads(kStop + kNote);
    EXPECT_FALSE(Start());

    user.Answers(kWarning, Answer::Yes);
    user.Answers(kWarning, Answer::No);
    user.Reads(kStop);
    EXPECT_FALSE(Start());

    // Keeps the file in use until the test ends, so the Yes below cannot be carried out.
    const OtherUser colleague(gDatabasePath);
    user.Answers(kWarning, Answer::Yes);
    user.Reads("Additional users are currently accessing the database.");
    user.Reads(kStop + kNote);
    EXPECT_FALSE(Start());
    // Even the start that agreed to the first question has left the version as it was.
    EXPECT_EQ(Version(), kFirstVersion);
}

} // namespace
} // namespace tarn
