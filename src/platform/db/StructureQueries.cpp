// Stored queries keep their text, in the dialect, in the table MSysQueries.
#include "platform/db/Structure.h"
#include "platform/db/engine/Connection.h"
#include "platform/db/sql/Parser.h"

namespace tarn {

QStringList Structure::QueryNames() const
{
    // CreateQuery makes this table on first use, so a file may lack it. The rowid gives the order
    // of creation.
    return HasTable("MSysQueries") ? Names("SELECT Name FROM MSysQueries ORDER BY rowid") : QStringList();
}

QString Structure::QueryText(const QString& name) const
{
    // FindQuery goes by the cached tables, and the cache also remembers that MSysQueries was
    // absent. Without the refresh, a query that another connection has just stored could stay
    // unseen.
    mConnection->Contents().Refresh();
    if (const std::optional<QString> text = mConnection->Contents().FindQuery(name))
        return *text;
    throw Error(Error::NoSuchItem, QString("The database has no query '%1'.").arg(name));
}

void Structure::CreateQuery(const QString& name, const QString& text)
{
    sql::ParseSelection(text, 0);
    Transaction transaction(mConnection);
    mConnection->Contents().RequireFreeName(name);
    // RequireFreeName may just have cached this table as absent. Creating it raises the schema
    // version, so the next Refresh drops that entry.
    mConnection->Run(
        "CREATE TABLE IF NOT EXISTS MSysQueries (Name TEXT PRIMARY KEY COLLATE NOCASE, Text TEXT)");
    mConnection->Run("INSERT INTO MSysQueries VALUES (?, ?)", {name, text});
    transaction.Commit();
}

void Structure::SetQueryText(const QString& name, const QString& text)
{
    sql::ParseSelection(text, 0);
    Transaction transaction(mConnection);
    // Called only for its throw: an UPDATE that matches no row would succeed silently.
    QueryText(name);
    mConnection->Run("UPDATE MSysQueries SET Text = ? WHERE Name = ?", {text, name});
    transaction.Commit();
}

void Structure::DeleteQuery(const QString& name)
{
    Transaction transaction(mConnection);
    QueryText(name);
    mConnection->Run("DELETE FROM MSysQueries WHERE Name = ?", {name});
    transaction.Commit();
}

} // namespace tarn
