// An open SQLite handle with Tarnwick's settings, its transactions and the other files attached to it.
#pragma once

#include "platform/db/engine/Catalogue.h"
#include "platform/db/engine/Statement.h"

#include <QMap>

namespace tarn {

class RosterEntry;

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

    // The schema name under which statements reach another file, until the outermost transaction ends.
    QString Attach(const QString& path);

    // Prepares afresh what is prepared next, as after a change of the structure.
    void ForgetStatements() const { mStatements.Clear(); }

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
    mutable StatementCache mStatements; // finalized before the handle closes
    Catalogue mCatalogue{*this};
    int mDepth = 0;
    int mAttachmentsMade = 0;
};

} // namespace tarn
