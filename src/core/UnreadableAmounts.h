// The amounts that another program stored as what is no amount: a word, a binary value, a number too large.
// Statements read them as Null and the sums that depend on them as unknown; this names them for the user, and
// the payments whose invoice another program deleted, which no balance counts.
#pragma once

#include "platform/db/Database.h"

namespace tarn {

// One text that names each such amount where it can be typed again or deleted; empty when there is none.
// Past the first few of a kind it counts the others, unless `all` (as the log names them).
QString UnreadableAmountsMessage(const Database& database, bool all = false);

// A project as these messages name it: "Audit" of Bolt.
QString NamedProject(const QString& description, const QString& clientName);
// Why nothing was invoiced: the named projects' rates cannot be read. `orElse` is a further way out, or "".
QString UnpricedMessage(const QStringList& projects, const QString& orElse);
// Why nothing was invoiced: the invoice of the named projects would come to the largest amount or more.
QString TooLargeInvoiceMessage(const QStringList& projects, const QString& orElse);

} // namespace tarn
