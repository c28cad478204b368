// An open SQLite handle with Tarnwick's settings, its transactions and the other files attached to it.
#pragma once

#include "platform/db/engine/Catalogue.h"
#include "platform/db/engine/Statement.h"

#include <QMap>

namespace tarn::sql {
struct ActionPlan;
struct SelectPlan;
} // namespace tarn::sql

namespace tarn {

class RosterEntry;

// Statements of the dialect as translated on this connection, by their text and their parameters' types,
// while the file's structure stays as it was.
struct Translations {
    QHash<QString, std::shared_ptr<const sql::ActionPlan>> actions;
    QHash<QString, std::shared_ptr<const sql::SelectPlan>> selections;

    void Clear()
    {
        actions.clear();
        selections.clear();
    }
};

class Connection {
public:
    enum class Expect { Database, EmptyFile };

    explicit Connection(const QString& path, Expect expect = Expect::Database);
    Q_DISABLE_COPY_MOVE(Connection)

    const QString& Path() const { return mPath; }
    Catalogue& Contents() { return mCatalogue; }

    Statement Prepare(const QString& sql, const Values& values = {}, int first = 1) const;
    qint64 Run(const QString& sql, const Values& values = {}) const { return Prepare(sql, values).Run(); }
    // The first column of the first row; 0 without a row.
    qint64 Number(const QString& sql, const Values& values = {}) const;
    qint64 LastRowId() const;

    void Begin(bool write);
    void Commit();
    void Rollback() noexcept;

    // How much of its own file's pages the connection keeps in memory; never less than its usual cache.
    void SetCacheSize(qint64 kibibytes);

    // The schema name under which statements reach another file, until the outermost transaction ends.
    QString Attach(const QString& path);
    // The same for a file that each use makes anew, which is then written without waiting for the disk (its
    // own file, for as long as the connection lasts). Outside a transaction only: within one, the file is
    // written as any other.
    QString AttachScratch(const QString& path);

    Translations& Translated() { return mTranslations; }
    // Translates and prepares afresh what comes next, as after a change of the structure.
    void ForgetStatements()
    {
        mTranslations.Clear();
        mStatements->Clear();
    }

    // Gives a table another definition, which must describe the stored rows and keys just as well.
    void RedefineTable(const QString& table, const QString& bodySql);

private:
    struct Attachment {
        QString schema;
        std::shared_ptr<RosterEntry> roster;
    };

    void EndLevel() noexcept;

    QString mPath;
    std::shared_ptr<RosterEntry> mRoster; // outlives the handle
    QMap<QString, Attachment> mAttachments;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> mHandle;
    // Finalized before the handle closes; a statement that outlives the connection is finalized by itself.
    std::shared_ptr<StatementCache> mStatements = std::make_shared<StatementCache>();
    Translations mTranslations;
    Catalogue mCatalogue{*this};
    int mDepth = 0;
    int mAttachmentsMade = 0;
};

} // namespace tarn
