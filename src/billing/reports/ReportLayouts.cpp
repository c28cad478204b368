/*
 * Finds the layout file for a listed report or for the invoice and checks that it reads the right
 * table. For a listed report the table is settled first, from the row's type or number, and the
 * layout is then read and compared with it. A mismatch is blamed on the file when that lies in the
 * working folder, otherwise on the row in tblReport.
 */
#include "billing/reports/ReportLayouts.h"

#include "billing/reports/InvoiceTable.h"
#include "billing/reports/ReportTables.h"
#include "core/Globals.h"
#include "core/libTarnwick.h"
#include "platform/report/ReportFile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tarn {
namespace {

const QString kMendRow = "Mend the row with the program that changed it, or use a backup of the data file.";

// A report without a name is shown by its number, so the message for ReportID 12 begins "The
// report '12' cannot be printed".
Error RowFault(const ListedReport& report, const QString& fault)
{
    const QString name = report.name.isEmpty() ? QString::number(report.id) : report.name;
    return {Error::BadReport,
            QString("The report '%1' cannot be printed: its row in tblReport (ReportID %2) %3\r%4")
                .arg(name)
                .arg(report.id)
                .arg(fault, kMendRow)};
}

// A copy in the working folder is the user's own; a layout beside the program is right for its own report.
bool IsOwnCopy(const QString& path, const QString& fileName)
{
    return path == gAppPath + fileName;
}

// Blames the file and not the row: the error carries the path, and its text offers removal of the
// copy as a remedy. Case is ignored, so a layout that reads ZTBLREPORTTIMES passes for
// ztblReportTimes.
void RequireCopyReads(const QString& path, const QString& reads, const QString& made, const QString& name)
{
    if (reads.compare(made, Qt::CaseInsensitive) == 0)
        return;
    throw report::InFile(path,
                         Error(Error::BadReport, QString("It reads the table %1, but the report '%2' is made "
                                                         "of the table %3. Mend its table, or remove it "
                                                         "from the working folder.")
                                                     .arg(reads, name, made)));
}

} // namespace

QString LayoutOf(const ListedReport& report)
{
    if (report.fileName.trimmed().isEmpty())
        throw RowFault(report, "names no layout file.");
    const QString path = ShippedFile(report.fileName);
    if (!QFileInfo::exists(path))
        throw RowFault(report,
                       QString("names the layout '%1', which is neither in the working folder '%2' nor "
                               "beside the program in '%3'.")
                           .arg(report.fileName, gAppPath, QCoreApplication::applicationDirPath()));

    // The type is tested first, so a row of type S gets the table of times whatever its ReportID.
    // A row of another type gets a table only through the numbers 5, 6 and 7.
    const std::optional<QString> made =
        report.type == kTimeReportType ? std::optional(kTimeReportTable) : BillingReportTable(report.id);
    if (!made)
        throw RowFault(report, QString("has the ReportType '%1', and only a report of recorded times (S) or "
                                       "one of the rows 5, 6 and 7 has a table for its layout to read.")
                                   .arg(report.type));
    const QString reads = report::ReadLayout(path).table;
    if (IsOwnCopy(path, report.fileName))
        RequireCopyReads(path, reads, *made, report.name);
    else if (reads.compare(*made, Qt::CaseInsensitive) != 0)
        throw RowFault(report,
                       QString("has the ReportType '%1', so the report is made of the table %2, but its "
                               "layout '%3' reads %4.")
                           .arg(report.type, *made, path, reads));
    return path;
}

QString InvoiceLayout()
{
    // Only a copy in the working folder is read and checked here; another path is returned unread.
    const QString path = ShippedFile(kInvoiceReportFile);
    if (IsOwnCopy(path, kInvoiceReportFile))
        RequireCopyReads(path, report::ReadLayout(path).table, kInvoiceTable, "Invoice");
    return path;
}

} // namespace tarn
