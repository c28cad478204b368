/*
 * Carries a changed client or project name into the tblInvoice rows that hold the old one. The old
 * name is read from the client or project table itself, which is why the new one must not be
 * stored there yet. A record rewrites invoices only if it has the lowest number among those of the
 * same name.
 */
#include "records/Renames.h"

namespace tarn {
namespace {

// Null, which no invoice matches, for a client without a name or with that of an older one.
Value NameOnInvoices(const Database& database, qint64 clientId)
{
    const Value name = database.Lookup("SELECT ClientName FROM tblClient WHERE ClientID = ?", {clientId});
    // If clients 3 and 7 are both called Smith, the lookup gives 3: client 3 gets the name back
    // and client 7 gets null.
    const Value owner = database.Lookup("SELECT Min(ClientID) FROM tblClient WHERE ClientName = ?", {name});
    return owner.ToInt() == clientId && !name.ToText().isEmpty() ? name : Value();
}

} // namespace

void RenameClientInInvoices(Database& database, qint64 clientId, const QString& newName)
{
    const Value oldName = NameOnInvoices(database, clientId);
    // A null old name counts no rows, so a client without invoices of its own may take any name,
    // even an empty one.
    if (database.Lookup("SELECT Count(*) FROM tblInvoice WHERE ClientName = ?", {oldName}).ToInt() == 0)
        return;
    if (newName.trimmed().isEmpty())
        throw Error(Error::RuleBroken, "A client who has invoices needs a name.");
    database.ExecuteStrict("UPDATE tblInvoice SET ClientName = ? WHERE ClientName = ?", {newName, oldName});
}

void RenameProjectInInvoices(Database& database, qint64 clientId, qint64 projectId, const QString& newName)
{
    const Value oldName =
        database.Lookup("SELECT ProjectDescription FROM tblProject WHERE ClientID = ? AND ProjectID = ?",
                        {clientId, projectId});
    const Value owner =
        database.Lookup("SELECT Min(ProjectID) FROM tblProject WHERE ClientID = ? AND ProjectDescription = ?",
                        {clientId, oldName});
    // Project numbers are compared within one client only, as the same description may occur under
    // another.
    if (owner.ToInt() != projectId)
        return;
    // An emptied description is stored as null. If the client does not own its name, the null from
    // NameOnInvoices matches no invoice.
    database.ExecuteStrict(
        "UPDATE tblInvoice SET ProjectDescription = ? WHERE ClientName = ? AND ProjectDescription = ?",
        {newName.isEmpty() ? Value() : Value(newName), NameOnInvoices(database, clientId), oldName});
}

} // namespace tarn
