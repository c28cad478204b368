/*
 * Generates the two firms by running one SQL script, with the sizes filled in, on a copy of the
 * blank database. The script first lists the numbers from 0 up to the count of times, and each
 * table then derives its rows from those numbers, so every generation gives the same data. A
 * finished file is used again until the blank database is newer than it.
 */
#include "Firms.h"

#include "PlainSqlite.h"
#include "core/Globals.h"
#include "core/libTarnwick.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tarn {
namespace {

// %1 employees, %2 clients with four projects each, %3 times at eight a day for each employee, %4 invoices.
const QString kRows = R"(
    BEGIN;
    DELETE FROM tblClient; DELETE FROM tblEmployee;
    CREATE TEMP TABLE numbers AS
        WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < %3) SELECT i FROM n;
    UPDATE tblBiller SET BillerName = 'Fell & Force';
    INSERT INTO tblEmployee (EmployeeID, LastName, FirstName)
        SELECT i + 1, printf('Employee %02d', i + 1), 'Pat' FROM numbers WHERE i < %1;
    INSERT INTO tblClient (ClientID, ClientName, TermsID)
        SELECT i + 1, printf('Client %03d Limited', i + 1), 4 FROM numbers WHERE i < %2;
    INSERT INTO tblProject
        SELECT i / 4 + 1, i % 4 + 1, 'Project ' || (i + 1), 50 + i % 70, NULL FROM numbers WHERE i < 4 * %2;
    INSERT INTO tblTask SELECT i + 1, 'Task ' || (i + 1) FROM numbers WHERE i < 40;
    INSERT INTO tblTime
        SELECT i + 1, start, datetime(start, (10 + i % 47) || ' minutes'), i % %1 + 1, project / 4 + 1,
               project % 4 + 1, i % 40 + 1, -(i % 10 <> 0), 'DESK', iif(i % 3, '', 'Went through the open points')
        FROM (SELECT i, (i * 7919 + i / 7) % (4 * %2) AS project,
                     datetime('2026-12-16 01:00', -((%3 - 1 - i) / (8 * %1)) || ' days', (i / %1 % 8) || ' hours') AS start
              FROM numbers);
    INSERT INTO tblInvoice (InvoiceID, ClientName, Terms, InvoiceDate, InvoiceRange)
        SELECT i + 1, printf('Client %03d Limited', i % %2 + 1), 'Net 30',
               datetime('2026-10-01', -((%4 - i) / %2) || ' months'), 'Earlier' FROM numbers WHERE i < %4;
    INSERT INTO tblInvoiceItems SELECT i / 3 + 1, i % 3 + 1, 2.25, 'Project', 80 FROM numbers WHERE i < 3 * %4;
    INSERT INTO tblPayment (InvoiceID, PaymentDate, PaymentAmt)
        SELECT i + 1, '2026-11-01 00:00:00', iif(i % 20, 540, 100) FROM numbers WHERE i < %4;
    COMMIT;
)";

} // namespace

// The large firm records 8 * 25 = 200 times a day, so its 250000 times reach back 1249 days from
// 16 December 2026.
QString FirmPath(Firm firm)
{
    const bool large = firm == Firm::Large;
    QString path =
        QCoreApplication::applicationDirPath() + (large ? "/../bench/large.trd" : "/../bench/small.trd");
    const QString blank = ShippedFile(kTemplateName);
    // A file that does not exist has no valid time and is never the newer one, so it is generated
    // below.
    if (QFileInfo(path).lastModified() > QFileInfo(blank).lastModified())
        return path;

    const QStringList sizes =
        large ? QStringList{"25", "500", "250000", "10000"} : QStringList{"5", "20", "1000", "40"};
    QString statements = kRows;
    // The doubled sign leaves a literal one: "%%1" with 1 gives "%1". In the large firm "i % %1 +
    // 1" thus becomes "i % 25 + 1".
    for (int i = 0; i < sizes.size(); ++i)
        statements.replace(QString("%%1").arg(i + 1), sizes[i]);

    // Filled under another name and renamed last: a run that is broken off, or a statement that
    // throws, leaves nothing at the real path that the check of times above could accept.
    const QString unfinished = path + ".new";
    QFile::remove(unfinished);
    QFile::remove(path);
    QFile::copy(blank, unfinished);
    PlainSqlite(unfinished).Run(statements);
    QFile::rename(unfinished, path);
    return path;
}

} // namespace tarn
