// The work on the whole file, each beside SQLite's own way of doing it.
#include "Office.h"
#include "PlainSqlite.h"
#include "maintenance/Archive.h"
#include "maintenance/Backup.h"
#include "maintenance/Import.h"
#include "maintenance/Repair.h"

namespace tarn {
namespace {

constexpr int kRuns = 3;
const QString kWork = "work.trd";
const QString kOther = "other.trd";

// About half of the large firm's times.
const QDate kHalfway(2025, 4, 1);
// Starts are compared as text: '2025-04-01 08:00:00' sorts before '2025-04-02', so the whole of 1
// April is archived too.
const QString kArchive = "BEGIN; INSERT INTO tblArchive SELECT * FROM tblTime WHERE StartTime < '2025-04-02';"
                         "DELETE FROM tblTime WHERE StartTime < '2025-04-02'; COMMIT";
const QString kRestore =
    "BEGIN; INSERT INTO tblTime SELECT * FROM tblArchive; DELETE FROM tblArchive; COMMIT";
// Tasks whose key is already there are skipped. A time counts as present when employee and start
// agree, whatever its other columns hold; the rest are inserted with NULL for their number, since
// the old one may be taken here. INDEXED BY makes SQLite fail rather than fall back on another
// plan.
const QString kImport =
    "ATTACH 'other.trd' AS other; BEGIN; INSERT OR IGNORE INTO tblTask SELECT * FROM other.tblTask;"
    "INSERT INTO tblTime SELECT NULL, StartTime, EndTime, EmployeeID, ClientID, ProjectID, TaskID, Billable, "
    "Workstation, Comments FROM other.tblTime s WHERE NOT EXISTS (SELECT 1 FROM main.tblTime t "
    "INDEXED BY 'tblTime.ByStart' "
    "WHERE t.EmployeeID = s.EmployeeID AND t.StartTime = s.StartTime); COMMIT";

// A fresh copy of the firm to work on, perhaps with half of its times archived and the whole to import.
Step Prepare(bool archived, const QString& then = {})
{
    return [=](Office&) {
        // QFile::copy does not overwrite, and VACUUM INTO refuses a target with content, so both
        // files must go first.
        QFile::remove(kWork);
        QFile::remove(kOther);
        QFile::copy(FirmPath(Firm::Large), kWork);
        if (archived) {
            // Copied before the archiving, so that the other file still has every time in tblTime.
            QFile::copy(kWork, kOther);
            PlainSqlite(kWork).Run(kArchive + u';' + then);
        }
        sync();
    };
}

Step Plain(const QString& statements)
{
    return [statements](Office&) { PlainSqlite(kWork).Run(statements); };
}

void MeasureFile(const std::string& name, const Step& prepare, const Step& step)
{
    // The steps work on kWork and not on the office's own database, so the small firm is enough to
    // host them.
    Measure(name, Firm::Small, {prepare, step, kRuns});
}

} // namespace

void RegisterFileBenchmarks()
{
    const Step whole = Prepare(false);
    MeasureFile("VACUUM INTO", whole, Plain("VACUUM INTO 'other.trd'"));
    MeasureFile("back up", whole, [](Office&) { BackUpDatabase(kWork, kOther); });
    // Whatever RepairDatabase does before it calls back is left out of the time; the next
    // benchmark counts it all.
    MeasureFile("compact", whole,
                [](Office& office) { RepairDatabase(kWork, [&] { office.stopwatch.restart(); }); });
    MeasureFile("check and compact", whole, [](Office&) { RepairDatabase(kWork); });

    MeasureFile("plain archive", whole, Plain(kArchive));
    MeasureFile("archive", whole, [](Office&) { ArchiveTimes(kWork, kHalfway); });
    MeasureFile("plain restore", Prepare(true), Plain(kRestore));
    MeasureFile("restore", Prepare(true), [](Office&) { RestoreTimes(kWork, QDate(2000, 1, 1)); });

    // With the archive emptied the work file has only the later half, so an import must add the
    // earlier half and recognise the later one as present.
    const Step half = Prepare(true, "DELETE FROM tblArchive");
    MeasureFile("plain import", half, Plain(kImport));
    MeasureFile("import", half, [](Office&) { ImportDatabase(kWork, kOther); });
}

} // namespace tarn
