// The one definition of the database's structure, from which the blank database is built.
#pragma once

#include "platform/db/Definitions.h"

namespace tarn {

inline const QString kSchemaVersion = "Version 2.88";

struct QueryDef {
    QString name;
    QString text;
    // It works out or shows money by the rule of core/Money, so an existing file gets its text at every
    // start.
    bool money = false;
};

const std::vector<TableDef>& SchemaTables();
const std::vector<RelationDef>& SchemaRelations();
const std::vector<QueryDef>& SchemaQueries();

// The text of one of those queries; throws for another name.
QString SchemaQueryText(const QString& name);
// The rows of qselInvoice with the balance of only the client given as the one parameter, so that SQLite sums
// only that client's invoices, lines and payments; for an invoice of another client the balance is 0.
QString OneClientsInvoiceText();
// The text of qselReportTimes with patterns such as "m/d/yyyy" and "h:nn AM/PM".
QString ReportTimesQueryText(const QString& datePattern, const QString& timePattern);

// A new file with the whole structure and the rows that a new firm starts with.
void CreateBlankDatabase(const QString& path);

} // namespace tarn
