// Relations are SQLite's foreign keys; the table MSysRelations adds their names.
#include "platform/db/Structure.h"
#include "platform/db/engine/Connection.h"

namespace tarn {

std::vector<RelationDef> Structure::Relations() const
{
    const bool named = HasTable("MSysRelations");
    std::vector<RelationDef> relations;
    for (const QString& table : TableNames()) {
        // Stored returns a copy, which the loop keeps alive, so setting the name below does not
        // touch the catalogue's cached table.
        for (RelationDef& relation : Stored(table).parents) {
            // SQLite's list of foreign keys carries no names, so the pair of tables finds the
            // name. AddRelation keeps this unambiguous by refusing a second relation for a pair.
            const QStringList names =
                named ? Names("SELECT Name FROM MSysRelations WHERE PrimaryTable = ? AND ForeignTable = ?",
                              {relation.table, table})
                      : QStringList();
            // A foreign key without a stored name gets one made of both tables: Customers and
            // Orders give CustomersOrders.
            relation.name = names.value(0, relation.table + table);
            relations.push_back(relation);
        }
    }
    return relations;
}

void Structure::AddRelation(const RelationDef& relation)
{
    Transaction transaction(mConnection);
    // From here on the tables are named as their stored definitions spell them, not as the caller
    // did, because the pairs are compared exactly.
    const StoredTable primary = Stored(relation.table);
    const QString foreign = Stored(relation.foreignTable).name;
    for (const RelationDef& other : Relations()) {
        if (SameName(other.name, relation.name) ||
            (other.table == primary.name && other.foreignTable == foreign))
            throw Error(Error::AlreadyExists, QString("The relation '%1' already exists.").arg(other.name));
    }
    Redefine(foreign,
             [&](StoredTable& stored) { stored.parents.emplace_back(relation).table = primary.name; });
    if (mConnection->Number("SELECT 1 FROM pragma_foreign_key_check(?) WHERE parent = ?",
                            {foreign, primary.name})) {
        throw Error(
            Error::MissingParent,
            QString("The table '%1' has records without their record in '%2'.").arg(foreign, primary.name));
    }
    mConnection->Run("CREATE TABLE IF NOT EXISTS MSysRelations "
                     "(Name TEXT PRIMARY KEY COLLATE NOCASE, PrimaryTable TEXT, ForeignTable TEXT)");
    // REPLACE also takes over a leftover row of this name whose foreign key is gone; Relations
    // lists only existing foreign keys, so the loop above cannot see it.
    mConnection->Run("REPLACE INTO MSysRelations VALUES (?, ?, ?)", {relation.name, primary.name, foreign});
    transaction.Commit();
}

void Structure::DeleteRelation(const QString& name)
{
    Transaction transaction(mConnection);
    const std::vector<RelationDef> relations = Relations();
    const auto found = std::ranges::find_if(
        relations, [&](const RelationDef& relation) { return SameName(relation.name, name); });
    if (found == relations.end())
        throw Error(Error::NoSuchItem, QString("The database has no relation '%1'.").arg(name));
    // The parents in a StoredTable have no names, so the primary table identifies the one to
    // remove.
    Redefine(found->foreignTable, [&](StoredTable& stored) {
        std::erase_if(stored.parents,
                      [&](const RelationDef& parent) { return parent.table == found->table; });
    });
    // A name that Relations made up has no row here, and the table itself may be missing.
    if (HasTable("MSysRelations"))
        mConnection->Run("DELETE FROM MSysRelations WHERE Name = ?", {name});
    transaction.Commit();
}

} // namespace tarn
