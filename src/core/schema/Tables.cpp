// The tables with their keys and indexes, and the relations between them.
#include "core/schema/Schema.h"

namespace tarn {
namespace {

using enum FieldType;

constexpr int kMaskedSize = 20;

// The default is the text of an expression, so a number is written as "0" and the current day as
// "Date()". The size is left unset here, which is why text fields go through the helpers below.
FieldDef Field(const QString& name, FieldType type, const QString& defaultValue = {})
{
    return {.name = name, .type = type, .defaultValue = defaultValue};
}

FieldDef TextField(const QString& name, int size)
{
    return {name, Text, size};
}

// The fourth member lets the field hold an empty text. AllowEmptyBillerFields and
// AllowEmptyNoMaskFields set the same flag in an existing file, so a field added here needs its
// counterpart there.
FieldDef MayBeEmpty(const QString& name, int size, const QString& defaultValue = {})
{
    return {name, Text, size, true, defaultValue};
}

FieldDef Masked(const QString& name)
{
    return TextField(name, kMaskedSize);
}

// The twin of a masked field. AddNoMaskFields builds the same twins in an existing file from its
// own constants, so the suffix NoMask and the size of 15 must agree with that step.
FieldDef Unmasked(const QString& name)
{
    return MayBeEmpty(name, 15);
}

TableDef Security()
{
    TableDef table{"tblSecurity", {TextField("Password", 255)}};
    for (const char* flag : {"EditTimes", "ViewTimes", "EditClients", "ViewClients", "EditEmployees",
                             "ViewEmployees", "EditBilling", "ViewBilling"})
        table.fields.push_back(Field(flag, YesNo));
    return table;
}

// The table has no key and is meant for a single row: the interim invoice query in
// InvoiceSteps.cpp joins it without a condition, so two rows would double every invoice there and
// an empty table would hide them all.
TableDef Biller()
{
    return {"tblBiller",
            {TextField("BillerName", 100), TextField("BillerStreet", 30), TextField("BillerSuite", 20),
             TextField("BillerCity", 30), Masked("BillerZip"), Masked("BillerVoice"),
             MayBeEmpty("BillerFax", kMaskedSize), TextField("BillerEmail", 50),
             MayBeEmpty("BillerInternet", 50), TextField("BillerMessage", 100), TextField("BillerState", 5),
             Unmasked("BillerZipNoMask"), Unmasked("BillerVoiceNoMask"), Unmasked("BillerFaxNoMask")}};
}

// State and the unmasked twins stand last, with Car before Beeper, because that is the order
// AddNoMaskFields leaves: it remakes State at the end of the table and then appends the twins one
// by one.
TableDef Employees()
{
    return {"tblEmployee",
            {Field("EmployeeID", AutoNumber),
             TextField("LastName", 30),
             TextField("FirstName", 20),
             TextField("Street", 30),
             TextField("Suite", 20),
             TextField("City", 30),
             Masked("ZIP"),
             Masked("Phone"),
             Masked("Voice"),
             Masked("FAX"),
             Masked("Beeper"),
             Masked("Car"),
             TextField("email", 50),
             TextField("Emergency", 50),
             Field("HireDate", DateTime),
             Field("Birthdate", DateTime),
             Masked("SocialSecurity"),
             TextField("Notes", 255),
             TextField("State", 5),
             Unmasked("ZipNoMask"),
             Unmasked("PhoneNoMask"),
             Unmasked("VoiceNoMask"),
             Unmasked("FaxNoMask"),
             Unmasked("CarNoMask"),
             Unmasked("BeeperNoMask")},
            {"EmployeeID"}};
}

// A new client gets TermsID 1, the row of tblTerms that RenameFirstTerms calls "Due Upon Receipt".
// No relation guards this reference, so that row has to be kept by other means.
TableDef Clients()
{
    return {"tblClient",
            {Field("ClientID", AutoNumber),
             TextField("ClientName", 100),
             TextField("Street", 30),
             TextField("Suite", 20),
             TextField("City", 30),
             Masked("ZIP"),
             Masked("Voice"),
             Masked("FAX"),
             Masked("Beeper"),
             Masked("Car"),
             TextField("ContactFirst", 20),
             TextField("ContactLast", 30),
             TextField("Extension", 5),
             TextField("email", 50),
             TextField("Notes", 255),
             Field("TermsID", Long, "1"),
             TextField("State", 5),
             Unmasked("ZipNoMask"),
             Unmasked("VoiceNoMask"),
             Unmasked("FaxNoMask"),
             Unmasked("CarNoMask"),
             Unmasked("BeeperNoMask")},
            {"ClientID"}};
}

// ProjectID is a plain number and unique only together with ClientID: clients 4 and 7 may both
// have a project 1. Whoever adds a project supplies the number, and a lookup needs both fields.
TableDef Projects()
{
    return {"tblProject",
            {Field("ClientID", Long), Field("ProjectID", Long), TextField("ProjectDescription", 50),
             Field("HourlyRate", Currency, "0"), TextField("PONumber", 30)},
            {"ClientID", "ProjectID"}};
}

// Recorded and archived times share one shape, so a field added here reaches both tables. Only the
// key differs: tblTime numbers its rows itself, while tblArchive takes a given number, so a row
// can keep its TimeID when it is archived.
TableDef TimeRows(const QString& name, FieldType keyType, const std::vector<IndexDef>& indexes)
{
    return {name,
            {Field("TimeID", keyType), Field("StartTime", DateTime), Field("EndTime", DateTime),
             Field("EmployeeID", Long), Field("ClientID", Long), Field("ProjectID", Long),
             Field("TaskID", Long), Field("Billable", YesNo), TextField("Workstation", 20),
             MayBeEmpty("Comments", 255)},
            {"TimeID"},
            indexes};
}

// The short indexes are not made redundant by the longer ones. Under employee 3 alone,
// ByEmployeeClient sorts by client first, so TimeID 90 of client 4 comes before TimeID 15 of
// client 7 and the newest entry is not at the end; ByEmployee sorts the same rows by TimeID
// directly. ByProject and ByTask also serve the relations, whose cascades look up times by those
// fields.
TableDef Times()
{
    return TimeRows(
        "tblTime", AutoNumber,
        {
            // Lists the recorded times in order without reading the table.
            {"ByStart", {"StartTime", "TimeID", "EmployeeID", "ClientID", "ProjectID", "TaskID"}},
            {"ByProject", {"ClientID", "ProjectID", "StartTime"}},
            {"ByTask", {"TaskID"}},
            {"ByEmployeeStart", {"EmployeeID", "StartTime"}},
            // An index ends in TimeID, so each of these finds the newest entry of a choice at once.
            {"ByEmployee", {"EmployeeID"}},
            {"ByEmployeeClient", {"EmployeeID", "ClientID"}},
            {"ByEmployeeProject", {"EmployeeID", "ClientID", "ProjectID"}},
            {"ByEmployeeTask", {"EmployeeID", "ClientID", "ProjectID", "TaskID"}},
        });
}

TableDef Alarms()
{
    return {"tblAlarm",
            {Field("AlarmID", AutoNumber), Field("EmployeeID", Long), TextField("AlarmDescription", 50),
             Field("AlarmTime", DateTime), Field("AlarmRecurrence", Integer, "0"),
             Field("AlarmWeekday", Integer, "1"), Field("AlarmMonthday", Integer, "1"),
             Field("AlarmSpecial", Integer, "0"), TextField("AlarmSoundFile", 255)},
            {"AlarmID"}};
}

// An invoice stores the client, project and terms as text and not as numbers, so later edits to
// those tables leave its wording alone. The price is that queries match clients and projects by
// these texts. There is no amount here: it follows from the lines in tblInvoiceItems.
TableDef Invoices()
{
    return {"tblInvoice",
            {Field("InvoiceID", AutoNumber), TextField("ClientName", 100),
             TextField("ProjectDescription", 50), TextField("Terms", 50),
             Field("InvoiceDate", DateTime, "Date()"), TextField("InvoiceRange", 20), TextField("Notes", 255),
             TextField("PONumber", 30)},
            {"InvoiceID"}};
}

// ItemID counts within one invoice, so the key needs both fields. The quantity may be a fraction:
// 2.5 hours at a rate of 80 are one line with ItemQty 2.5 and ItemRate 80.
TableDef InvoiceItems()
{
    return {"tblInvoiceItems",
            {Field("InvoiceID", Long), Field("ItemID", Integer), Field("ItemQty", Single),
             TextField("ItemDesc", 50), Field("ItemRate", Currency)},
            {"InvoiceID", "ItemID"}};
}

// The inner quotes around Check belong to the default, since it is an expression and a bare word
// would not be a text. The last three fields stand in the order in which ConvertPaymentFields
// remakes them.
TableDef Payments()
{
    return {"tblPayment",
            {Field("PaymentID", AutoNumber), Field("InvoiceID", Long),
             Field("PaymentDate", DateTime, "Date()"), Field("PaymentAmt", Currency, "0"),
             TextField("CheckNumber", 50), TextField("CreditCardName", 50),
             Field("CreditCardExpDate", DateTime), TextField("Notes", 255),
             MayBeEmpty("PaymentMethod", 15, "\"Check\""), MayBeEmpty("CreditCardType", 5),
             MayBeEmpty("CreditCardNumber", 15)},
            {"PaymentID"},
            {{"ByInvoice", {"InvoiceID"}}}};
}

TableDef Reports()
{
    return {"tblReport",
            {Field("ReportID", AutoNumber), TextField("ReportName", 50), TextField("ReportFileName", 255),
             TextField("ReportType", 1)},
            {"ReportID"}};
}

// The first table is the parent and the foreign table holds the dependent rows; both sides use the
// same field names. Unless told otherwise, deleting the parent row deletes its dependents.
RelationDef Relation(const QString& name, const QString& table, const QString& foreignTable,
                     const QStringList& fields, int attributes = RelationDef::kCascadeDelete)
{
    return {name, table, fields, foreignTable, fields, attributes};
}

} // namespace

// The list is built at the first call and lives until the program ends, so callers may keep
// references into it.
const std::vector<TableDef>& SchemaTables()
{
    // Parents come before the tables that refer to them. tblArchive takes part in none of the
    // relations below, so archived times outlast the deletion of their employee, client, project
    // or task.
    static const std::vector<TableDef> kTables = {
        {"tblVersion", {TextField("Version", 50), Field("InvStart", Long)}},
        Security(),
        Biller(),
        Employees(),
        Clients(),
        {"tblTerms", {Field("TermsID", Long), TextField("Terms", 50)}, {"TermsID"}},
        Projects(),
        {"tblTask", {Field("TaskID", AutoNumber), TextField("TaskDescription", 50)}, {"TaskID"}},
        Times(),
        TimeRows("tblArchive", Long, {{"ByStart", {"StartTime"}}}),
        Alarms(),
        Invoices(),
        InvoiceItems(),
        Payments(),
        Reports(),
    };
    return kTables;
}

const std::vector<RelationDef>& SchemaRelations()
{
    constexpr int kCascadeBoth = RelationDef::kCascadeDelete | RelationDef::kCascadeUpdate;
    // Deletions run down the chain: removing a client removes its projects, and with them their
    // recorded times. A name does not tell the direction, as tblInvoiceItemstblInvoice has
    // tblInvoice for its parent; the upgrade steps use the same names.
    static const std::vector<RelationDef> kRelations = {
        Relation("tblClienttblProject", "tblClient", "tblProject", {"ClientID"}, kCascadeBoth),
        Relation("tblEmployeetblTime", "tblEmployee", "tblTime", {"EmployeeID"}),
        Relation("tblProjecttblTime", "tblProject", "tblTime", {"ClientID", "ProjectID"}),
        Relation("tblTasktblTime", "tblTask", "tblTime", {"TaskID"}),
        Relation("tblInvoiceItemstblInvoice", "tblInvoice", "tblInvoiceItems", {"InvoiceID"}, kCascadeBoth),
        Relation("tblInvoicetblPayment", "tblInvoice", "tblPayment", {"InvoiceID"}),
    };
    return kRelations;
}

} // namespace tarn
