// Runs any text as a statement, and as a criterion. Either works or throws Error.
#include "core/schema/Schema.h"
#include "platform/db/Database.h"

#include <QTemporaryDir>

using namespace tarn;

namespace {

// At most one row in each table, so that no join is slow merely by being a large one.
Database OpenTinyFirm()
{
    static const QTemporaryDir folder;
    CreateBlankDatabase(folder.filePath("tarn.trd"));
    Database database = Database::Open(folder.filePath("tarn.trd"));
    for (const char* statement : {
             "DELETE FROM tblTerms WHERE TermsID > 1",
             "DELETE FROM tblReport WHERE ReportID > 1",
             "INSERT INTO tblTask VALUES (1, 'Coding')",
             "INSERT INTO tblTime VALUES (1, #3/2/26 9:00 AM#, #3/2/26 9:50 AM#, 1, 1, 1, 1, True, 'DESK', "
             "'')",
             "INSERT INTO tblInvoice (ClientName, Terms) VALUES ('Default Client', 'Net 30')",
             "INSERT INTO tblInvoiceItems VALUES (1, 1, 0.83, 'Design', 75)",
             "INSERT INTO tblPayment (InvoiceID, PaymentAmt) VALUES (1, 10.01)",
         })
        database.ExecuteStrict(statement);
    return database;
}

void Attempt(const std::function<void()>& step)
{
    try {
        step();
    } catch (const Error&) {
        // Refusing is right.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    static Database database = OpenTinyFirm();
    const QString text = QString::fromUtf8(data, static_cast<qsizetype>(size));
    const Values parameters(static_cast<size_t>(text.count(u'?')), Value(7));

    const Transaction neverCommitted(database);
    Attempt([&] { database.Select(text, parameters); });
    Attempt([&] { database.OpenRecordset(text, parameters).MoveLast(); });
    Attempt([&] { database.OpenRecordset("tblTime").Find(FindFrom::First, text, parameters); });
    Attempt([&] { database.Execute(text, parameters); });
    return 0;
}
