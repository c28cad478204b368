// Eight employees save times into one file as fast as they can, while two clerks invoice and back up.
#include "Firm.h"
#include "Processes.h"
#include "Trials.h"
#include "billing/invoices/InvoiceRun.h"
#include "core/BillingCycle.h"
#include "core/libTarnwick.h"
#include "maintenance/Backup.h"
#include "timing/TimeEntry.h"

#include <QElapsedTimer>

#include <atomic>
#include <map>
#include <thread>

namespace tarn {
namespace {

using namespace std::chrono_literals;

constexpr int kSavesEach = 1000;
constexpr int kSaves = kEmployees * kSavesEach;

// Lies in memory shared by all the processes. Each array element is written by one employee only
// and read after that process has ended, so it needs no atomic; the counters are changed or read
// by several processes at once.
struct Tally {
    std::array<bool, kSaves> succeeded{};
    std::array<qint64, kSaves> milliseconds{};
    std::atomic<int> saved;
    std::atomic<int> invoiceRuns;
    std::atomic<int> backups;
    std::atomic<bool> closingTime;
};

// False when it was refused as locked.
bool GetsThrough(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const Error& error) {
        // Being locked out is an expected outcome that the caller counts. Any other error goes on
        // and makes the process fail.
        if (error.Number() != Error::Locked)
            throw;
        return false;
    }
}

// The clients turn up one by one, so that the clerks keep racing for someone to invoice.
void SaveTimes(int employee, Tally& tally)
{
    for (int i = 0; i < kSavesEach; ++i) {
        // Unique over all employees: save 5 of employee 2 is number 2005. It is stored as the
        // comment, by which RequireEachSaveOnce finds it again.
        const int number = employee * kSavesEach + i;
        // The starts lie ten minutes apart, so the last one, i = 999, comes 166.5 hours after the
        // first and all stay in the first week of the cycle.
        const DateTime start = DateTime(PreviousCycle().first).AddSeconds(600 * i);
        // The fourth value rises by one every five saves: 1 for i = 0 to 4, 2 from i = 5, and 200
        // at the end.
        const TimeEntry entry{
            start, start.AddSeconds(600),  employee + 1, 1 + i * kClients / kSavesEach, 1, 1,
            true,  QString::number(number)};
        QElapsedTimer timer;
        timer.start();
        tally.succeeded[number] = GetsThrough([&] { InsertTime(entry, TakenStart::MoveOn); });
        tally.milliseconds[number] = timer.elapsed();
        tally.saved += tally.succeeded[number];
    }
}

void RequireSoundBooks(const QString& path, int leastTimes)
{
    RequireSound(path);
    const Database database = Database::Open(path);
    // More times than asked for are fine, since employees may save while a backup is being made.
    Require(database.Lookup("SELECT Count(*) FROM tblTime").ToInt() >= leastTimes, path + " lacks times");
    Require(
        database.Select("SELECT ClientName FROM tblInvoice GROUP BY ClientName HAVING Count(*) > 1").empty(),
        path + " bills a client twice");
    Require(
        database
            .Select("SELECT * FROM tblInvoice WHERE InvoiceID Not In (SELECT InvoiceID FROM tblInvoiceItems)")
            .empty(),
        path + " has an invoice without lines");
}

void InvoiceAndBackUp(const QString& backup, Tally& tally)
{
    while (!tally.closingTime) {
        tally.invoiceRuns += GetsThrough([] {
            Database database = OpenDatabase();
            InvoicePreviousCycle(database, {});
        });
        // Read before the backup starts: what was saved by then must be in it, while later saves
        // may or may not be.
        const int savedBefore = tally.saved;
        if (GetsThrough([&] { BackUpDatabase(gDatabasePath, backup); })) {
            RequireSoundBooks(backup, savedBefore);
            ++tally.backups;
        }
        std::this_thread::sleep_for(500ms);
    }
}

void RequireEachSaveOnce(const Tally& tally)
{
    // A number without a row counts as 0, so this catches a reported save that is lost, a refused
    // one that is there, and a doubled one.
    std::map<qint64, int> found;
    for (const Values& row : OpenDatabase().Select("SELECT Comments FROM tblTime"))
        ++found[row[0].ToText().toInt()];
    for (int number = 0; number < kSaves; ++number)
        Require(found[number] == (tally.succeeded[number] ? 1 : 0),
                QString("save %1 is there %2 times").arg(number).arg(found[number]));
}

} // namespace

void TryConcurrentWriters(const QString& folder)
{
    gDatabasePath = folder + u'/' + kDatabaseName;
    CreateFirm(gDatabasePath, "Office", 0);
    const auto tally = SharedWithChildren<Tally>();

    std::vector<pid_t> clerks;
    // Each clerk has a backup file of its own, so that neither replaces the one that the other is
    // checking.
    for (const char* backup : {"/first.trd", "/second.trd"})
        clerks.push_back(Spawn([&] { InvoiceAndBackUp(folder + backup, *tally); }));
    std::vector<pid_t> employees(kEmployees);
    // The captured loop variable is safe to use by reference, as the child works on its own copy
    // of the memory from the fork on.
    for (int employee = 0; employee < kEmployees; ++employee)
        employees[employee] = Spawn([&] { SaveTimes(employee, *tally); });
    const bool employeesWell = AwaitAll(employees);
    // Set before any failure is thrown, because the clerks loop until they see it and would
    // otherwise never be done.
    tally->closingTime = true;
    Require(AwaitAll(clerks) && employeesWell, "a process failed");

    RequireEachSaveOnce(*tally);
    RequireSoundBooks(gDatabasePath, tally->saved);
    // Sorting breaks the link between a time and its save number, which nothing needs from here
    // on. The median is then element 4000 of 8000.
    std::ranges::sort(tally->milliseconds);
    std::printf("%d saves there exactly once, %d refused as locked; median %lld ms, longest %lld ms\n",
                tally->saved.load(), kSaves - tally->saved, tally->milliseconds[kSaves / 2],
                tally->milliseconds.back());
    std::printf("%d invoice runs billed %lld clients, none twice; %d backups, all sound\n",
                tally->invoiceRuns.load(), OpenDatabase().Lookup("SELECT Count(*) FROM tblInvoice").ToInt(),
                tally->backups.load());
}

} // namespace tarn
