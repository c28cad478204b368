// Reads and changes a database's tables, fields, indexes, relations and stored queries.
//
// Every change is whole or not at all, and may be part of a Transaction. None touches related rows or
// AutoNumber counters. A stored query is looked at only when it is run, so it may name what is not there yet.
#pragma once

#include "platform/db/Database.h"
#include "platform/db/Definitions.h"

namespace tarn {

struct StoredTable;

class Structure {
public:
    explicit Structure(const Database& database) : mConnection(database.mConnection) {}

    // The lists are in the order of creation, and leave out the layer's own tables.
    QStringList TableNames() const;
    // Throws NoSuchItem when there is no such table.
    TableDef Table(const QString& name) const;
    void CreateTable(const TableDef& table);

    // The rows that are there get Null, or False, whatever the field's default is.
    void AppendField(const QString& table, const FieldDef& field);
    // Refuses a field of a key, an index or a relation.
    void DeleteField(const QString& table, const QString& field);
    void RenameField(const QString& table, const QString& field, const QString& newName);
    // Refuses to forbid empty texts while the field holds one.
    void SetAllowZeroLength(const QString& table, const QString& field, bool allow);
    void SetDefaultValue(const QString& table, const QString& field, const QString& defaultValue);

    void CreateIndex(const QString& table, const IndexDef& index);
    void DeleteIndex(const QString& table, const QString& index);

    std::vector<RelationDef> Relations() const;
    // Refuses a relation that the rows already break, and a second one between the same tables.
    void AddRelation(const RelationDef& relation);
    void DeleteRelation(const QString& name);

    QStringList QueryNames() const;
    QString QueryText(const QString& name) const;
    void CreateQuery(const QString& name, const QString& text);
    void SetQueryText(const QString& name, const QString& text);
    void DeleteQuery(const QString& name);

private:
    StoredTable Stored(const QString& name) const;
    QStringList Names(const QString& sql, const Values& values = {}) const;
    bool HasTable(const QString& name) const;
    // Runs the step in a transaction and stores the definition as the step leaves it.
    void Redefine(const QString& table, const std::function<void(StoredTable&)>& step);

    std::shared_ptr<Connection> mConnection;
};

} // namespace tarn
