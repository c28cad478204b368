/*
 * Finds out what a name means on a connection: a linked table, a table of the main file or a
 * stored query. A lookup tries the links, then the cache, and only then reads SQLite's own schema,
 * relations included. The cache is only as fresh as the last Refresh, which Connection runs at the
 * start of each transaction level; a caller outside a transaction has to run it first. Links live
 * in memory only, and their tables are read anew at each lookup.
 */
#include "platform/db/engine/Catalogue.h"

#include "platform/db/Environment.h"
#include "platform/db/Error.h"
#include "platform/db/engine/Connection.h"
#include "platform/db/engine/TableSql.h"

namespace tarn {

QString StoredTable::Sql() const
{
    // The schema goes unquoted, being main or a name that Connection::Attach made, such as other1.
    return schema + u'.' + QuoteName(name);
}

void Catalogue::Refresh()
{
    // The version alone cannot reveal a rollback: a table read at version 8 would stay cached once
    // the file is back at 7, if 7 is what was noted last. Connection::Rollback therefore calls
    // Forget itself.
    const qint64 version = mConnection.Number("PRAGMA schema_version");
    if (std::exchange(mVersion, version) != version) {
        Forget();
        mConnection.ForgetStatements();
    }
}

TablePointer Catalogue::FindTable(const QString& name, const QString& schema)
{
    // Other files are not cached, because Refresh watches only the main file's version.
    if (schema != kMainSchema)
        return ReadTable(name, schema);
    const QString key = name.toCaseFolded();
    // Attach is asked each time, since an attachment and its schema name last only until the
    // outermost transaction ends.
    if (const auto link = mLinks.constFind(key); link != mLinks.cend())
        return ReadTable(link->table, mConnection.Attach(link->path));
    // A null result is cached as well, so a table that is missing stays missing until the next
    // Forget.
    if (!mTables.contains(key))
        mTables.insert(key, ReadTable(name, schema));
    return mTables[key];
}

TablePointer Catalogue::Table(const QString& name, const QString& schema)
{
    if (TablePointer table = FindTable(name, schema))
        return table;
    throw Error(Error::NoSuchTable, QString("The database has no table or query '%1'.").arg(name));
}

std::optional<QString> Catalogue::FindQuery(const QString& name)
{
    if (gSqlEnvironment.queryStandIn) {
        if (std::optional<QString> text = gSqlEnvironment.queryStandIn(mConnection.Path(), name))
            return text;
    }
    // Preparing the statement below would fail in a file without this table.
    if (!FindTable("MSysQueries"))
        return {};
    Statement query = mConnection.Prepare("SELECT Text FROM main.MSysQueries WHERE Name = ?", {name});
    return query.Step() ? std::optional(query.Text(0)) : std::nullopt;
}

void Catalogue::RequireFreeName(const QString& name)
{
    // The links come first, so a linked name counts as taken without its file being attached.
    if (mLinks.contains(name.toCaseFolded()) || FindTable(name) || FindQuery(name))
        throw Error(Error::AlreadyExists, QString("The table or query '%1' already exists.").arg(name));
}

void Catalogue::Link(const QString& name, const QString& path, const QString& sourceTable)
{
    RequireFreeName(name);
    // Linking leaves the schema version as it is, so Refresh would not drop statements that were
    // translated before the name had this meaning.
    mConnection.ForgetStatements();
    // The source table is looked up before the insertion, so a failure adds no link. The path is
    // kept rather than the schema name, which does not outlast the attachment.
    mLinks.insert(name.toCaseFolded(), {path, Table(sourceTable, mConnection.Attach(path))->name});
}

void Catalogue::Unlink(const QString& name)
{
    if (!mLinks.remove(name.toCaseFolded()))
        throw Error(Error::NoSuchItem, QString("There is no linked table '%1'.").arg(name));
    mConnection.ForgetStatements();
}

TablePointer Catalogue::ReadTable(const QString& name, const QString& schema) const
{
    Statement entry = mConnection.Prepare(
        "SELECT name FROM " + schema + ".sqlite_schema WHERE type = 'table' AND name = ? COLLATE NOCASE",
        {name});
    if (!entry.Step())
        return {};
    auto table = std::make_shared<StoredTable>();
    table->name = entry.Text(0);
    table->schema = schema;

    // Column numbers in the rows of table_info, counted from 0.
    enum { Name = 1, Type = 2, Default = 4, KeyPosition = 5 };
    // Sorted by the position in the key, not in the table: for fields A and B with PRIMARY KEY (B,
    // A), it yields B, A.
    QMap<qint64, QString> key;
    Statement field =
        mConnection.Prepare(QString("PRAGMA %1.table_info(%2)").arg(schema, QuoteName(table->name)));
    while (field.Step()) {
        table->fields.push_back(ReadField(field.Text(Name), field.Text(Type), field.Text(Default)));
        if (field.Int(KeyPosition) > 0)
            key.insert(field.Int(KeyPosition), field.Text(Name));
    }
    table->primaryKey = key.values();
    // SQLite numbers rows by itself only through a key of one field. In a table with the key
    // (OrderID, LineID), an AutoNumber LineID is therefore treated as Long. This needs the
    // complete key, so it follows the loop.
    for (FieldDef& candidate : table->fields) {
        if (candidate.type == FieldType::AutoNumber && table->primaryKey != QStringList{candidate.name})
            candidate.type = FieldType::Long;
    }
    // Asked once here rather than at each new row: a file never loses that table once it has it, and gaining
    // it changes the structure, which drops what was read.
    table->sequenced =
        table->AutoNumberField() && mConnection.Number("SELECT count(*) FROM " + schema +
                                                       ".sqlite_schema WHERE name = 'sqlite_sequence'") > 0;
    table->parents = ReadParents(*table);
    return table;
}

std::vector<RelationDef> Catalogue::ReadParents(const StoredTable& table) const
{
    enum { Position = 1, Parent, From, To, OnUpdate, OnDelete };
    std::vector<RelationDef> parents;
    Statement pair = mConnection.Prepare(
        QString("PRAGMA %1.foreign_key_list(%2)").arg(table.schema, QuoteName(table.name)));
    // Each row is one pair of fields, and position 0 starts a new relation. A relation over two
    // fields gives positions 0 and 1, and the second row adds to the entry that the first put in
    // front.
    while (pair.Step()) {
        // SQLite lists the last relation first.
        if (pair.Int(Position) == 0) {
            // Any action other than CASCADE, such as SET NULL, leaves its bit unset.
            const int attributes = (pair.Text(OnUpdate) == "CASCADE" ? RelationDef::kCascadeUpdate : 0) |
                                   (pair.Text(OnDelete) == "CASCADE" ? RelationDef::kCascadeDelete : 0);
            parents.insert(
                parents.begin(),
                {.table = pair.Text(Parent), .foreignTable = table.name, .attributes = attributes});
        }
        parents.front().fields += pair.Text(To);
        parents.front().foreignFields += pair.Text(From);
    }
    return parents;
}

} // namespace tarn
