/*
 * Defines the writing operations and the yardstick by which the trials judge them. Rehearse must
 * come first: it creates the originals, takes their fingerprints, and runs the operation once on a
 * copy to learn its duration and its result. A trial then calls SetUp for fresh copies, disturbs a
 * Run, and asks Judge and RequireRetrySucceeds about what is left. The operations find their
 * database through the global gDatabasePath, which Run sets, so each one is tried in its own
 * process.
 */
#include "Operation.h"

#include "Firm.h"
#include "Processes.h"
#include "Trials.h"
#include "billing/invoices/InvoiceRun.h"
#include "core/Globals.h"
#include "core/libTarnwick.h"
#include "core/upgrade/Levels.h"
#include "maintenance/Archive.h"
#include "maintenance/Backup.h"
#include "maintenance/Import.h"
#include "maintenance/Repair.h"
#include "timing/TimeEntry.h"

#include <QDir>
#include <QElapsedTimer>

namespace tarn {
namespace {

// The import reads this file, while the backup writes it.
const QString kOtherName = "other.trd";

void OneFirm(const QString& folder)
{
    CreateFirm(folder + kDatabaseName, "Office", 20'000);
}

void TwoFirms(const QString& folder)
{
    OneFirm(folder);
    CreateFirm(folder + kOtherName, "Laptop", 5'000);
}

void OldFirm(const QString& folder)
{
    CreateOldFirm(folder + kDatabaseName);
}

void Save(const QString&)
{
    // The start is fixed and a taken one is refused, so that a run after a finished one adds no
    // second row.
    const DateTime start(QDate(2026, 12, 15));
    InsertTime({start, start.AddSeconds(3600), 1, 1, 1, 1, true, "Saved"}, TakenStart::Refuse);
}

void Invoice(const QString&)
{
    Database database = OpenDatabase();
    InvoicePreviousCycle(database, {});
}

void UpgradeFirm(const QString&)
{
    Database database = OpenDatabase();
    Upgrade(database);
}

} // namespace

Operation::Operation(const char* name, Step create, Step run, QString written)
    : mName(name), mCreate(std::move(create)), mRun(std::move(run)), mWritten(std::move(written))
{
}

std::vector<Operation> Operation::All()
{
    // These read gDatabasePath when they run, not when the list is built, so they follow the
    // folder given to Run.
    const auto archive = [](const QString&) { ArchiveTimes(gDatabasePath, QDate(2026, 9, 30)); };
    const auto merge = [](const QString& folder) { ImportDatabase(gDatabasePath, folder + kOtherName); };
    const auto backUp = [](const QString& folder) { BackUpDatabase(gDatabasePath, folder + kOtherName); };
    const auto repair = [](const QString&) { RepairDatabase(gDatabasePath); };
    return {
        {"save", OneFirm, Save, kDatabaseName},           {"invoicing", OneFirm, Invoice, kDatabaseName},
        {"archive", OneFirm, archive, kDatabaseName},     {"import", TwoFirms, merge, kDatabaseName},
        {"upgrade", OldFirm, UpgradeFirm, kDatabaseName}, {"backup", TwoFirms, backUp, kOtherName},
        {"repair", OneFirm, repair, kDatabaseName},
    };
}

void Operation::Rehearse(const QString& folder)
{
    mOriginals = folder + "originals/";
    QDir().mkpath(mOriginals);
    mCreate(mOriginals);
    // SetUp copies the files named in mBefore, so this must be filled before the rehearsal.
    mBefore = Fingerprints(mOriginals);

    const QString stage = folder + "rehearsal/";
    SetUp(stage);
    QElapsedTimer timer;
    timer.start();
    Run(stage);
    mDuration = std::chrono::microseconds(timer.nsecsElapsed() / 1000);
    mAfter = Fingerprints(stage);
}

void Operation::SetUp(const QString& folder) const
{
    // Removing the whole folder also clears journals and drafts of an earlier round, and
    // QFile::copy would refuse to replace an existing file.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    for (const QString& name : mBefore.keys())
        Require(QFile::copy(mOriginals + name, folder + name), name + " could not be copied");
}

void Operation::Run(const QString& folder) const
{
    gDatabasePath = folder + kDatabaseName;
    mRun(folder);
}

bool Operation::Judge(const QString& folder) const
{
    for (const QString& name : mBefore.keys())
        RequireSound(folder + name);
    const auto now = Fingerprints(folder);
    // Each file is compared by itself, so one may be as before while another is as after; the
    // return value looks at the written file alone.
    for (const QString& name : mBefore.keys())
        Require(now[name] == mBefore[name] || now[name] == mAfter[name], folder + name + " is half-changed");
    // Also true for untouched work if the operation leaves the fingerprint as it was, which is why
    // callers consult ChangesRows.
    return now[mWritten] == mAfter[mWritten];
}

void Operation::RequireRetrySucceeds(const QString& folder) const
{
    Run(folder);
    Require(Fingerprints(folder) == mAfter, folder + ": a second try gave another result");
    Require(!HasUnfinishedFiles(folder), folder + ": a second try left unfinished files");
}

QMap<QString, QByteArray> Operation::Fingerprints(const QString& folder) const
{
    QMap<QString, QByteArray> fingerprints;
    // The names come from the originals, so that every map has the same keys and maps of different
    // folders can be compared whole.
    for (const QString& name : QDir(mOriginals).entryList({"*.trd"}))
        fingerprints[name] = Fingerprint(folder + name);
    return fingerprints;
}

void TryEveryOperation(const QString& folder, void (*trial)(const Operation&, const QString& home))
{
    std::vector<pid_t> children;
    for (Operation& operation : Operation::All()) {
        // What Rehearse learns stays in the child's copy of the operation, so the trial has to run
        // in the same child.
        children.push_back(Spawn([&] {
            const QString home = folder + u'/' + operation.Name() + u'/';
            operation.Rehearse(home);
            trial(operation, home);
        }));
    }
    Require(AwaitAll(children), "not every operation came through");
}

bool HasUnfinishedFiles(const QString& folder)
{
    return !QDir(folder).entryList({"*-journal", "*.draft*"}, QDir::Files | QDir::Hidden).isEmpty();
}

} // namespace tarn
