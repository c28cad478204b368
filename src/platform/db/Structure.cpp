// Tables, fields and indexes.
#include "platform/db/Structure.h"

#include "platform/db/engine/Connection.h"
#include "platform/db/engine/TableSql.h"

namespace tarn {
namespace {

// SQLite's index names are unique in the whole file, Tarnwick's within their table.
QString IndexName(const QString& table, const QString& index)
{
    // The index "ByDate" of the table "Orders" is stored as "Orders.ByDate". An empty index name
    // gives the prefix "Orders.", which Table() strips again.
    return table + u'.' + index;
}

FieldDef& FieldOf(TableDef& table, const QString& name)
{
    // The lookup gives a const reference, and its distance from the start of the vector is the
    // index of the same field in the changeable table. An unknown name throws in the lookup.
    return table.fields[&table.Field(name) - table.fields.data()];
}

void RequireFreeField(const TableDef& table, const QString& name)
{
    if (table.FindField(name))
        throw Error(Error::AlreadyExists,
                    QString("The table '%1' already has a field '%2'.").arg(table.name, name));
}

} // namespace

QStringList Structure::Names(const QString& sql, const Values& values) const
{
    QStringList names;
    for (Statement row = mConnection->Prepare(sql, values); row.Step();)
        names += row.Text(0);
    return names;
}

bool Structure::HasTable(const QString& name) const
{
    return mConnection->Number("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ? COLLATE NOCASE",
                               {name});
}

// Returns a copy that the caller may change freely. The refresh lets a call see changes that
// statements have just made to the table, on which RenameField relies.
StoredTable Structure::Stored(const QString& name) const
{
    if (!HasTable(name))
        throw Error(Error::NoSuchItem, QString("The database has no table '%1'.").arg(name));
    mConnection->Contents().Refresh();
    return *mConnection->Contents().Table(name);
}

QStringList Structure::TableNames() const
{
    // GLOB takes the underscore literally, where LIKE would let it match any character.
    return Names("SELECT name FROM sqlite_schema WHERE type = 'table' "
                 "AND name NOT GLOB 'sqlite_*' AND name NOT GLOB 'MSys*' ORDER BY rowid");
}

// Adds the indexes to the stored description. Origin 'c' means made by CREATE INDEX, which leaves
// out those that SQLite keeps for a primary key or a UNIQUE rule. An index whose name lacks the
// table's prefix is listed under its full name.
TableDef Structure::Table(const QString& name) const
{
    TableDef table = Stored(name);
    const QString prefix = IndexName(table.name, {});
    Statement index = mConnection->Prepare(
        "SELECT name, \"unique\" FROM pragma_index_list(?) WHERE origin = 'c' ORDER BY seq DESC",
        {table.name});
    while (index.Step()) {
        const QString stored = index.Text(0);
        table.indexes.push_back({stored.startsWith(prefix) ? stored.sliced(prefix.size()) : stored,
                                 Names("SELECT name FROM pragma_index_info(?) ORDER BY seqno", {stored}),
                                 index.Int(1) != 0});
    }
    return table;
}

// One transaction spans the table and its indexes, so that they come into being together.
// CreateIndex opens its own Transaction within this one.
void Structure::CreateTable(const TableDef& table)
{
    Transaction transaction(mConnection);
    mConnection->Contents().RequireFreeName(table.name);
    mConnection->Run("CREATE TABLE " + QuoteName(table.name) + TableBodySql(table));
    for (const IndexDef& index : table.indexes)
        CreateIndex(table.name, index);
    transaction.Commit();
}

// The frame of every change to a table's fields: it reads the definition, lets `step` change it,
// and gives the table a body built from the result, all in one transaction. A step that throws
// prevents the new definition from being written.
void Structure::Redefine(const QString& table, const std::function<void(StoredTable&)>& step)
{
    Transaction transaction(mConnection);
    StoredTable stored = Stored(table);
    // Another program may have made the table in a form that a definition of ours would not describe.
    if (mConnection->Number("SELECT 1 FROM pragma_index_list(?1) WHERE origin = 'u' "
                            "UNION ALL SELECT 1 FROM pragma_table_list(?1) WHERE wr OR type <> 'table' "
                            "UNION ALL SELECT 1 FROM pragma_table_xinfo(?1) WHERE hidden",
                            {stored.name}))
        throw Error(Error::ReadOnly,
                    QString("The structure of the table '%1' cannot be changed.").arg(table));
    // A step that adds, drops or renames a column by a statement must make the same change in
    // `stored`, in the same place, or the new body would no longer match the columns of the rows.
    step(stored);
    mConnection->RedefineTable(stored.name, TableBodySql(stored, stored.parents));
    transaction.Commit();
}

void Structure::AppendField(const QString& table, const FieldDef& field)
{
    // An AutoNumber is the table's primary key, and SQLite cannot add a key column to an existing
    // table.
    if (field.type == FieldType::AutoNumber)
        throw Error(Error::InvalidArgument, "An AutoNumber field cannot be added to a table.");
    Redefine(table, [&](StoredTable& stored) {
        RequireFreeField(stored, field.name);
        // The column is added bare. Its type, default and rules come from the description appended
        // below, when Redefine writes the body. Both put the field last, which keeps the order of
        // columns and descriptions alike.
        mConnection->Run("ALTER TABLE " + stored.Sql() + " ADD COLUMN " + QuoteName(field.name));
        // A row that was never written since would read as the field's default.
        mConnection->Run("UPDATE " + stored.Sql() + " SET " + QuoteName(field.name) + " = ?",
                         {field.type == FieldType::YesNo ? Value(false) : Value()});
        stored.fields.push_back(field);
    });
}

void Structure::DeleteField(const QString& table, const QString& field)
{
    Redefine(table, [&](StoredTable& stored) {
        // A copy, because erasing moves the later fields forward and would change the value behind
        // a reference into the vector.
        const FieldDef deleted = stored.Field(field);
        // SQLite refuses to drop a column that belongs to the primary key or to an index, so such
        // an index has to be deleted first.
        mConnection->Run("ALTER TABLE " + stored.Sql() + " DROP COLUMN " + QuoteName(deleted.name));
        std::erase(stored.fields, deleted);
    });
}

// SQLite carries the new name into the indexes and foreign keys that use the column. The
// definition is read back instead of being edited, since the name can also stand outside the field
// list, as in the primary key.
void Structure::RenameField(const QString& table, const QString& field, const QString& newName)
{
    Redefine(table, [&](StoredTable& stored) {
        RequireFreeField(stored, newName);
        mConnection->Run("ALTER TABLE " + stored.Sql() + " RENAME COLUMN " +
                         QuoteName(stored.Field(field).name) + " TO " + QuoteName(newName));
        stored = Stored(table); // writing it again renames the field in its rules' messages too
    });
}

void Structure::SetAllowZeroLength(const QString& table, const QString& field, bool allow)
{
    Redefine(table, [&](StoredTable& stored) {
        FieldOf(stored, field).allowZeroLength = allow;
        // Forbidding empty texts is refused while a row still holds one, since that row would
        // break the new rule. Null does not count, because in SQL a comparison of Null with '' is
        // not true.
        if (!allow &&
            mConnection->Number("SELECT 1 FROM " + stored.Sql() + " WHERE " + QuoteName(field) + " = ''"))
            throw Error(Error::RuleBroken, QString("The field '%1' holds an empty text.").arg(field));
    });
}

// Only the definition changes: rows already stored keep their values. An empty text removes the
// default.
void Structure::SetDefaultValue(const QString& table, const QString& field, const QString& defaultValue)
{
    Redefine(table, [&](StoredTable& stored) { FieldOf(stored, field).defaultValue = defaultValue; });
}

void Structure::CreateIndex(const QString& table, const IndexDef& index)
{
    Transaction transaction(mConnection);
    const StoredTable stored = Stored(table);
    QStringList fields;
    // Looks up each field first, so an unknown one throws before the statement is built, and the
    // index uses the names as the table spells them.
    for (const QString& field : index.fields)
        fields += stored.Field(field).name;
    // A unique index cannot be made while rows repeat a value, though SQLite lets Null repeat. The
    // names go in with a single arg call, so a "%2" within a name is not taken for a placeholder.
    mConnection->Run(QString("CREATE %1INDEX %2 ON %3 (%4)")
                         .arg(index.unique ? "UNIQUE " : "", QuoteName(IndexName(stored.name, index.name)),
                              QuoteName(stored.name), NameListSql(fields)));
    transaction.Commit();
}

void Structure::DeleteIndex(const QString& table, const QString& index)
{
    // The dot after main separates the schema, while the one that IndexName puts in lies inside
    // the quotes and is part of the name. The caller's spelling will do, since SQLite matches
    // index names without regard to ASCII case.
    mConnection->Run("DROP INDEX main." + QuoteName(IndexName(table, index)));
}

} // namespace tarn
