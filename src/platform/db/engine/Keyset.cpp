/*
 * Holds a selection as the keys of its rows and goes back to the database for their values. Keys
 * runs the selection for its keys alone; Read and Search take such keys in batches, each bound as
 * one JSON array, and report a row by its place in the caller's list. Insert and Update build
 * their SQL and share Write, which runs it in a transaction and returns the row's key. Throughout,
 * ?1 is kept for the keys, and other values are numbered from kFirstParameter.
 */
#include "platform/db/engine/Keyset.h"

#include "platform/db/Database.h"
#include "platform/db/engine/Connection.h"
#include "platform/db/engine/Snapshot.h"
#include "platform/db/engine/Storage.h"
#include "platform/db/engine/TableSql.h"
#include "platform/db/engine/Writing.h"
#include "platform/db/sql/Translator.h"

#include <charconv>

namespace tarn {
namespace {

constexpr qsizetype kBatchSize = 2048;

// The batch of keys that begins at a place, as the JSON array through which one statement takes them all.
Value Batch(std::span<const qint64> keys, qsizetype first)
{
    // The keys 3 and 7 give "[3,7,", whose last comma then becomes the bracket. There must be at
    // least one key, or the opening bracket itself would be overwritten; the loops of the callers
    // see to that.
    QByteArray list = "[";
    for (const qint64 key : keys.subspan(first, std::min<qsizetype>(kBatchSize, std::ssize(keys) - first))) {
        // The longest 64-bit number takes 20 characters with its sign.
        char digits[24];
        list.append(digits, std::to_chars(digits, std::end(digits), key).ptr - digits).append(',');
    }
    list.back() = ']';
    return QString::fromLatin1(list);
}

} // namespace

Keyset::Keyset(std::shared_ptr<Connection> connection, sql::SelectPlan plan, Values parameters)
    : mConnection(std::move(connection)), mPlan(std::move(plan)), mParameters(std::move(parameters))
{
}

QList<qint64> Keyset::Keys() const
{
    // Only the key is selected, so the plan's outputs are not worked out until Read wants them.
    const QString sql = mPlan.Sql({sql::RowKey(*mPlan.keyTable, mPlan.keyAlias).Sql()}, true);
    QList<qint64> keys;
    for (Statement row = mConnection->Prepare(sql, mParameters, sql::kFirstParameter); row.Step();)
        keys += row.Int(0);
    return keys;
}

// Only the joins apply here: a row stays in the set even when it no longer meets the other conditions.
QString Keyset::RowsSql(const QStringList& columns, const QString& condition) const
{
    const QStringList conditions =
        QStringList{sql::RowKey(*mPlan.keyTable, mPlan.keyAlias).Matches("wanted.value"), condition} +
        mPlan.joins;
    // In json_each, "key" is the place in the array and "value" the row's key. CROSS JOIN makes
    // SQLite take the array as the outer loop and look each key up, rather than scan the table for
    // it.
    return "SELECT " + columns.join(", ") + " FROM json_each(?1) AS wanted CROSS JOIN " + mPlan.from +
           " WHERE " + conditions.join(" AND ");
}

void Keyset::Read(std::span<const qint64> keys, std::span<const int> columns, const Visitor& visit) const
{
    // The place comes first, which is why the wanted columns are read from i + 1 on.
    QStringList selected{"wanted.key"};
    for (const int column : columns)
        selected += mPlan.outputs[column].value.sql;
    // The condition "1" is always true. One prepared statement serves all batches, as only the
    // array changes.
    Statement row = mConnection->Prepare(RowsSql(selected, "1"), mParameters, sql::kFirstParameter);

    // A batch is visited only after it was read, so that the visitor is free to use the database.
    std::vector<Values> rows(std::min<qsizetype>(kBatchSize, std::ssize(keys)));
    for (qsizetype first = 0; first < std::ssize(keys); first += kBatchSize) {
        // Made anew for each batch, because rows still holds the values of the batch before. A key
        // whose row is gone stays false and is not visited. Of 5000 keys the last batch has 904,
        // so its other 1144 places stay false too.
        std::vector<bool> exists(rows.size());
        for (row.Bind({Batch(keys, first)}); row.Step();) {
            const qint64 place = row.Int(0);
            exists[place] = true;
            rows[place].resize(columns.size());
            for (int i = 0; i < std::ssize(columns); ++i)
                rows[place][i] = row.Read(i + 1, mPlan.outputs[columns[i]].value.type);
        }
        // SQLite may return the rows in another order; walking the places restores that of the
        // keys.
        for (qsizetype place = 0; place < std::ssize(rows); ++place) {
            if (exists[place])
                visit(first + place, rows[place]);
        }
    }
}

qsizetype Keyset::Search(std::span<const qint64> keys, const QString& criterion,
                         const Values& parameters) const
{
    // The criterion's parameters follow those of the selection: after three of them, they begin at
    // kFirstParameter + 3.
    const int firstParameter = sql::kFirstParameter + static_cast<int>(mParameters.size());
    // Spans all batches, so that another user's change cannot fall between two of them.
    Transaction transaction(mConnection, Transaction::Kind::Snapshot);
    const QString condition =
        sql::Translator(*mConnection, parameters, firstParameter).Criterion(criterion, mPlan.outputs);
    // "+" keeps SQLite from looking the criterion up in an index anew for each key.
    Statement match =
        mConnection->Prepare(RowsSql({"wanted.key"}, u'+' + condition), mParameters, sql::kFirstParameter);
    match.Bind(parameters, firstParameter);

    // Stays -1 when no row matches or there are no keys.
    qsizetype found = -1;
    for (qsizetype first = 0; found < 0 && first < std::ssize(keys); first += kBatchSize) {
        for (match.Bind({Batch(keys, first)}); match.Step();) {
            // Matches may come in any order, so the whole batch is read and the smallest place
            // kept: in the batch from 2048, a match at 10 gives 2058, and a later one at 3 lowers
            // it to 2051. Later batches hold only greater places, so the outer loop ends here.
            if (const qsizetype place = first + match.Int(0); found < 0 || place < found)
                found = place;
        }
    }
    transaction.Commit();
    return found;
}

Keyset::Changes Keyset::Defaults() const
{
    const Values none;
    Changes defaults;
    for (const FieldDef& field : mPlan.keyTable->fields) {
        Value value;
        if (!field.defaultValue.isEmpty()) {
            // A default is an expression, worked out afresh at each call by selecting it. Without
            // a table that gives one row with one column, hence [0][0].
            const sql::SelectPlan plan =
                sql::Translator(*mConnection, none).Selection("SELECT " + field.defaultValue);
            value = ReadAllRows(*mConnection, plan, none)[0][0];
        }
        defaults.insert(field.name, Coerce(value, field.type));
    }
    return defaults;
}

QStringList Keyset::ValueSql(const Changes& changes) const
{
    QStringList values;
    // A QMap runs in the order of its keys, as do keys() and the values that Write binds. Names,
    // placeholders and values match by this order alone.
    for (auto change = changes.begin(); change != changes.end(); ++change) {
        const FieldType type = mPlan.keyTable->Field(change.key()).type;
        values += sql::Store({u'?' + QString::number(sql::kFirstParameter + values.size()), type}, type);
    }
    return values;
}

qint64 Keyset::Insert(const Changes& changes) const
{
    const StoredTable& table = *mPlan.keyTable;
    Changes given = changes;
    QStringList names = given.keys();
    QStringList values = ValueSql(given);
    // A new row's AutoNumber is given here, from the keys that fit.
    const FieldDef* key = table.AutoNumberField();
    // True both when the field is missing from the changes and when it is there as Null, as
    // Defaults may leave it.
    if (key && given.value(key->name).IsNull()) {
        const qsizetype place = names.indexOf(key->name);
        if (place >= 0) {
            given.remove(key->name);
            names.removeAt(place);
            // Built again because the later placeholders move down by one. With fields A, Id and
            // Z, the value of Z was third and is second once Id is gone.
            values = ValueSql(given);
        }
        // The number is an SQL expression and takes no parameter, so at the end of both lists it
        // shifts no other value.
        names += key->name;
        values += NewNumberSql(table, "1");
    }
    return Write("INSERT INTO " + table.Sql() + " (" + NameListSql(names) + ") VALUES (" + values.join(", ") +
                     u')',
                 0, given);
}

qint64 Keyset::Update(qint64 key, const Changes& changes) const
{
    // The changes must name at least one field, as SQL has no empty list here.
    return Write("UPDATE " + mPlan.keyTable->Sql() + " SET (" + NameListSql(changes.keys()) + ") = (" +
                     ValueSql(changes).join(", ") + ") WHERE " +
                     sql::RowKey(*mPlan.keyTable, {}).Matches("?1"),
                 key, changes);
}

void Keyset::Delete(qint64 key) const
{
    // Nothing here checks that a row was there, so deleting one that is already gone is no error,
    // unlike updating it.
    Transaction transaction(mConnection);
    mConnection->Run("DELETE FROM " + mPlan.keyTable->Sql() + " WHERE " +
                         sql::RowKey(*mPlan.keyTable, {}).Matches("?1"),
                     {key});
    transaction.Commit();
}

qint64 Keyset::Write(const QString& sql, qint64 key, const Changes& changes) const
{
    Transaction transaction(mConnection);
    try {
        Statement write =
            mConnection->Prepare(sql + " RETURNING " + sql::RowKey(*mPlan.keyTable, {}).Sql(), {key});
        // RETURNING gives one row for the row written. None means that no row has the key any
        // more.
        if (!write.Bind(Values(changes.begin(), changes.end()), sql::kFirstParameter).Step())
            throw RecordDeleted();
        key = write.Int(0);
        // SQLite checks foreign keys when a statement ends and does not commit while a write is
        // still under way, so the statement is finished first, inside the try.
        write.Run();
    } catch (const Error& error) {
        ThrowRefusal(error, *mPlan.keyTable);
    }
    transaction.Commit();
    return key;
}

Error RecordDeleted()
{
    return {Error::RecordDeleted, "The record has been deleted."};
}

} // namespace tarn
