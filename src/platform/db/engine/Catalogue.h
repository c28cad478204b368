// What a connection's files hold: tables, their relations, stored queries and links. Read on demand.
#pragma once

#include "platform/db/Definitions.h"

#include <QHash>

#include <memory>

namespace tarn {

class Connection;

inline const QString kMainSchema = "main";

struct StoredTable : TableDef {
    QString schema;
    std::vector<RelationDef> parents; // the relations in which this is the foreign table, without names
    bool sequenced = false;           // its file has SQLite's table of the numbers given, sqlite_sequence

    // The table as SQLite's statements name it.
    QString Sql() const;
};

using TablePointer = std::shared_ptr<const StoredTable>;

class Catalogue {
public:
    explicit Catalogue(Connection& connection) : mConnection(connection) {}

    // Drops what was read if the structure has changed since.
    void Refresh();
    void Forget() { mTables.clear(); }

    // Follows links. The table comes without its indexes; null when there is none of that name.
    TablePointer FindTable(const QString& name, const QString& schema = kMainSchema);
    TablePointer Table(const QString& name, const QString& schema = kMainSchema);
    std::optional<QString> FindQuery(const QString& name);
    // Throws when a table, link or query has this name.
    void RequireFreeName(const QString& name);

    void Link(const QString& name, const QString& path, const QString& sourceTable);
    void Unlink(const QString& name);

private:
    struct LinkTarget {
        QString path;
        QString table;
    };

    TablePointer ReadTable(const QString& name, const QString& schema) const;
    std::vector<RelationDef> ReadParents(const StoredTable& table) const;

    Connection& mConnection;
    qint64 mVersion = -1;
    QHash<QString, TablePointer> mTables; // of the main file
    QHash<QString, LinkTarget> mLinks;
};

} // namespace tarn
