// Another workstation in the middle of a long write, and a file that this user may only read: every job says
// so plainly, naming the file, and writes nothing.
#include "Firm.h"
#include "core/Settings.h"
#include "platform/db/Environment.h"
#include "support/Files.h"
#include "support/Reader.h"

#include <QApplication>
#include <QScopedValueRollback>

namespace tarn {
namespace {

struct Job {
    const char* name;
    std::function<void()> prepare; // before the file is held
    std::function<void(ScriptedUser& user, const QString& told)> run;
};

class HeldFile : public Firm {
protected:
    HeldFile()
    {
        AddTime("2026-12-10 09:00", "2026-12-10 10:00"); // in the week to invoice
        Sql("INSERT INTO tblInvoice (ClientName, Terms, InvoiceDate) VALUES ('Acme', 'Net 30', #12/1/2026#)");
        Sql("INSERT INTO tblInvoiceItems VALUES (1, 1, 2, 'Paper', 10)");
        QFile::copy(gDatabasePath, "laptop.trd");
        Connection("laptop.trd").Run("INSERT INTO tblTask VALUES (7, 'Travel')");
    }

    // What the user does up to the message, which is the only thing that comes up.
    std::vector<Job> Jobs(bool reading)
    {
        std::vector<Job> jobs = {
            {"automatic invoicing", [this] { GoTo(Tab::Invoices); },
             [reading](ScriptedUser& user, const QString& told) {
                 // The clients to leave out are read before the dialog opens; it stays open after a failed
                 // run.
                 if (reading) {
                     user.WorksIn("frmExclude", [&] {
                         user.Reads(told);
                         Click("cmdExclude(0)");
                         Click("cmdExclude(1)");
                     });
                 } else {
                     user.Reads(told);
                 }
                 Menu("mnuRecordAutoInvoice");
             }},
            {"a payment", [this] { GoTo(Tab::Payments); },
             [](ScriptedUser& user, const QString& told) {
                 user.Reads(told);
                 Click("New");
             }},
            {"archive", [] {},
             [](ScriptedUser& user, const QString& told) {
                 user.Enters("Enter date through which to Archive records.", "12/1/2026");
                 user.Reads(told);
                 Menu("mnuFileArchive");
             }},
            {"import", [] {},
             [this](ScriptedUser& user, const QString& told) {
                 user.Picks(Folder() + "/laptop.trd");
                 user.Reads(told);
                 Menu("mnuFileImport");
             }},
        };
        if (!reading) {
            jobs.push_back({"a backup", [] {},
                            [this](ScriptedUser& user, const QString& told) {
                                user.Picks(Folder() + "/backup.trd");
                                user.Reads(told);
                                Menu("mnuToolsBackup");
                            }});
            jobs.push_back({"the Recorded Times tab", [this] { GoTo(Tab::Timer); },
                            [this](ScriptedUser& user, const QString& told) {
                                user.Reads(told);
                                GoTo(Tab::RecordedTimes);
                            }});
            jobs.push_back({"an invoice preview", [this] { GoTo(Tab::Invoices); },
                            [](ScriptedUser& user, const QString& told) {
                                user.Reads(told);
                                Menu("mnuFilePrint(0)");
                            }});
        }
        return jobs;
    }

    static void ClosePreviews()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->inherits("tarn::PreviewWindow"))
                window->close();
        }
    }
};

TEST_F(HeldFile, EveryJobWaitsForAnotherWorkstationsLongWriteThenSaysSoAndWritesNothing)
{
    // Read by each connection as it opens, and the pages keep theirs.
    const QScopedValueRollback impatient(gSqlEnvironment.lockWaitMilliseconds, 1);
    ASSERT_TRUE(Start());
    const QString before = Contents(gDatabasePath);
    const QString source = Contents("laptop.trd");
    for (const Job& job : Jobs(false)) {
        SCOPED_TRACE(job.name);
        job.prepare();
        {
            Connection other(gDatabasePath);
            other.Run("BEGIN EXCLUSIVE");
            job.run(user, user.DataFileLocked());
        }
        ClosePreviews();
        EXPECT_TRUE(TakeLog().contains("3218,"));
        EXPECT_EQ(Contents(gDatabasePath), before);
        EXPECT_EQ(Contents("laptop.trd"), source);
        EXPECT_FALSE(IsShown("pnlProgress"));
        EXPECT_FALSE(QFile::exists("backup.trd"));
    }
}

// As the superuser too, who may write anything but becomes another user for this.
TEST_F(HeldFile, EveryJobThatWritesSaysThatTheFileIsReadOnlyAndWritesNothing)
{
    const QString shared = MoveDataFileToShared();
    const QString before = Contents(shared + u'/' + kDatabaseName);
    {
        const Reader reader(shared);
        ASSERT_TRUE(Start());
        for (const Job& job : Jobs(true)) {
            SCOPED_TRACE(job.name);
            job.prepare();
            job.run(user, user.DataFileReadOnly());
            EXPECT_TRUE(TakeLog().contains("read-only"));
            EXPECT_FALSE(IsShown("pnlProgress"));
        }
        EXPECT_TRUE(CloseWindow());
    }
    EXPECT_EQ(Contents(gDatabasePath), before);
}

} // namespace
} // namespace tarn
