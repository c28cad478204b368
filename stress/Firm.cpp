/*
 * Generates the databases that the trials start from, then checks and digests what a trial leaves
 * behind. Rows are made inside SQLite by one recursive statement per call, over a plain sqlite3
 * connection that RunPlain opens and closes each time. The old firm is upgraded step by step until
 * a single further upgrade would complete it. Fingerprint reads over the same plain connection and
 * depends on the contents of a file, not on its path.
 */
#include "Firm.h"

#include "Trials.h"
#include "core/schema/Schema.h"
#include "core/upgrade/Levels.h"
#include "support/OldDatabase.h"

#include <QCryptographicHash>
#include <QFile>

#include <sqlite3.h>

namespace tarn {
namespace {

// Each row that the statements give, as one text.
QByteArrayList RunPlain(const QString& path, const QString& statements)
{
    const auto collect = [](void* rows, int count, char** values, char**) {
        QByteArrayList fields;
        // A null field becomes a word, so that it differs from an empty text in a digest.
        for (int i = 0; i < count; ++i)
            fields += values[i] ? values[i] : "Null";
        static_cast<QByteArrayList*>(rows)->append(fields.join('|'));
        return 0;
    };
    QByteArrayList rows;
    sqlite3* handle = nullptr;
    sqlite3_open(qUtf8Printable(path), &handle);
    // SQLite usually gives a handle even when opening fails, and it must be closed also when
    // Require throws; the error message is read from it before that.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closer(handle, sqlite3_close);
    const int result = sqlite3_exec(handle, qUtf8Printable(statements), collect, &rows, nullptr);
    Require(result == SQLITE_OK, path + ": " + sqlite3_errmsg(handle));
    return rows;
}

// The values are expressions of i, which runs from 1 to the count.
void AddRows(const QString& path, int count, const QString& target, const QString& values)
{
    // A count of 3 yields i = 1, 2, 3; a count of 0 fails the first WHERE and adds nothing.
    RunPlain(path,
             QString("WITH RECURSIVE n(i) AS (SELECT 1 WHERE %1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                     "REPLACE INTO %2 SELECT %3 FROM n")
                 .arg(QString::number(count), target, values));
}

bool OneUpgradeCompletes(const QString& path)
{
    QFile trial(path + ".trial");
    QFile::copy(path, trial.fileName());
    Database database = Database::Open(trial.fileName());
    const bool completed = Upgrade(database);
    trial.remove();
    return completed;
}

} // namespace

void CreateFirm(const QString& path, const QString& name, int times)
{
    CreateBlankDatabase(path);
    AddRows(path, kEmployees, "tblEmployee (EmployeeID, LastName)", "i, 'Employee ' || i");
    AddRows(path, kClients, "tblClient (ClientID, ClientName)", "i, 'Client ' || i");
    AddRows(path, kClients, "tblProject", "i, 1, 'Project ' || i, 60 + i, NULL");
    AddRows(path, 20, "tblTask", QString("i, '%1 task ' || i").arg(name));
    // Entry 1 runs from 23:50 on 29 November to 00:40 and falls to employee 2. The next entry of
    // the same employee is 8 steps, or 80 minutes, earlier, so these 50-minute entries do not
    // overlap for one employee.
    AddRows(path, times, "tblTime",
            QString("i, datetime('2026-11-30', (-10 * i) || ' minutes'), "
                    "datetime('2026-11-30', (50 - 10 * i) || ' minutes'), "
                    "1 + mod(i, %1), 1 + mod(i, %2), 1, 1 + mod(i, 20), -1, 'DESK', '%3 entry ' || i")
                .arg(kEmployees)
                .arg(kClients)
                .arg(name));
}

void CreateOldFirm(const QString& path)
{
    CreateFirstVersionDatabase(path);
    AddRows(path, kClients, "tblClient (ClientName, State, ZIP)", "'Client ' || i, 'NY', '10001-1234'");
    AddRows(path, 1000, "tblInvoice",
            "3 + i, 'Acme', 'Design', 'Net 30', '2000-07-01 00:00:00', 'June', NULL, 80, 2, 165, 5, 'Post'");
    AddRows(path, 1000, "tblPayment (InvoiceID, PaymentDate, PaymentAmt)",
            "3 + i, '2000-08-01 00:00:00', 165");
    // The trial upgrade runs on a copy, so the file itself stops at the state from which one
    // upgrade is enough.
    while (!OneUpgradeCompletes(path)) {
        Database database = Database::Open(path);
        Upgrade(database);
    }
}

void RequireSound(const QString& path)
{
    Require(Database::Open(path).PassesIntegrityCheck(), path + " fails the integrity check");
    Require(RunPlain(path, "PRAGMA foreign_key_check").isEmpty(), path + " has rows without their parent");
}

QByteArray Fingerprint(const QString& path)
{
    QByteArrayList lines = RunPlain(path, "SELECT type, name, sql FROM sqlite_schema");
    for (const QByteArray& table : RunPlain(path, "SELECT name FROM sqlite_schema WHERE type = 'table'"))
        lines += RunPlain(path, QString("SELECT '%1', * FROM [%1]").arg(table));
    // Sorting makes the digest independent of the order in which rows are stored.
    std::sort(lines.begin(), lines.end());
    return QCryptographicHash::hash(lines.join('\n'), QCryptographicHash::Sha1);
}

} // namespace tarn
