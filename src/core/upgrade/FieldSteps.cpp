// The steps that add or remake fields.
//
// Values are copied one field at a time. A statement skips a row with a value that its field refuses, and a
// statement over several fields would take the row's other values down with that one.
#include "core/Globals.h"
#include "core/schema/Schema.h"
#include "core/upgrade/Steps.h"
#include "platform/db/Structure.h"

namespace tarn {
namespace {

constexpr int kStateSize = 5;
constexpr int kTwinSize = 15;
const QString kTwinSuffix = "NoMask";

struct Addresses {
    QString table;
    QString state;
    QStringList masked;
};

std::vector<Addresses> AddressTables()
{
    return {{"tblBiller", "BillerState", {"BillerZip", "BillerVoice", "BillerFax"}},
            {"tblClient", "State", {"Zip", "Voice", "Fax", "Car", "Beeper"}},
            {"tblEmployee", "State", {"Zip", "Phone", "Voice", "Fax", "Car", "Beeper"}}};
}

// The field moves to the end of its table. Of a text that is too long for it, the beginning is kept.
void RemakeField(Database& database, const QString& table, const FieldDef& field)
{
    FieldDef temporary = field;
    temporary.name += "New";
    Structure structure(database);
    structure.AppendField(table, temporary);
    database.Execute(
        QString("UPDATE %1 SET %2 = Left(%3, %4)").arg(table, temporary.name, field.name).arg(field.size));
    structure.DeleteField(table, field.name);
    structure.RenameField(table, temporary.name, field.name);
}

} // namespace

void AddTimeComments(Database& database)
{
    Structure structure(database);
    for (const QString table : {"tblTime", "tblArchive"}) {
        structure.AppendField(table, {"Comments", FieldType::Text, 255, true});
        database.ExecuteStrict("UPDATE " + table + " Set Comments = ''");
    }
    structure.SetQueryText("qselReportTimes",
                           ReportTimesQueryText(gDatePart1 + gDateSep + gDatePart2 + gDateSep + "yyyy",
                                                "h" + gTimeSep + "nn AM/PM"));
}

void AllowEmptyBillerFields(Database& database)
{
    for (const QString field : {"BillerFax", "BillerInternet"})
        Structure(database).SetAllowZeroLength("tblBiller", field, true);
}

void ConvertPaymentFields(Database& database)
{
    database.ExecuteStrict("UPDATE tblPayment SET PaymentMethod = 'Check' WHERE PaymentMethod Is Null");
    RemakeField(database, "tblPayment", {"PaymentMethod", FieldType::Text, 15, true, R"("Check")"});
    RemakeField(database, "tblPayment", {"CreditCardType", FieldType::Text, 5, true});
    RemakeField(database, "tblPayment", {"CreditCardNumber", FieldType::Text, 15, true});
}

void AddNoMaskFields(Database& database)
{
    for (const Addresses& addresses : AddressTables()) {
        RemakeField(database, addresses.table, {addresses.state, FieldType::Text, kStateSize});
        for (const QString& field : addresses.masked) {
            Structure(database).AppendField(addresses.table,
                                            {field + kTwinSuffix, FieldType::Text, kTwinSize});
            database.Execute(
                QString("UPDATE %1 SET %2 = %3").arg(addresses.table, field + kTwinSuffix, field));
        }
    }
}

void AllowEmptyNoMaskFields(Database& database)
{
    for (const Addresses& addresses : AddressTables()) {
        for (const QString& field : addresses.masked)
            Structure(database).SetAllowZeroLength(addresses.table, field + kTwinSuffix, true);
    }
}

} // namespace tarn
