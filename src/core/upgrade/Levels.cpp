/*
 * Brings an existing database up to the current structure and keeps its money queries in step with
 * the program. Upgrade finds the file's stored version in an ordered chain of levels, runs the
 * steps from there to the next stopping point in one transaction, and changes the settings only
 * after the commit. UseCurrentMoneyQueries compares stored query texts with the schema's and
 * rewrites those that differ. If the file is read-only, it keeps the texts in memory by path, and
 * a hook in gSqlEnvironment hands them out instead.
 */
#include "core/upgrade/Levels.h"

#include "core/Globals.h"
#include "core/Settings.h"
#include "core/libRegistry.h"
#include "core/schema/Schema.h"
#include "core/upgrade/Steps.h"
#include "platform/db/Environment.h"
#include "platform/db/Structure.h"

#include <QHash>

#include <algorithm>

namespace tarn {
namespace {

// One link of the chain. A file at any of the listed versions enters here, and its steps run in
// the order given.
struct Level {
    QStringList versions;
    std::vector<void (*)(Database&)> steps;
    QString stopsAt; // the version that this start ends on; empty to go on with the next level
    // Settings cannot be rolled back, so they change only once the file has.
    void (*changeSettings)() = nullptr;
};

void RenameFirstTerms(Database& database)
{
    database.ExecuteStrict("UPDATE tblTerms Set Terms = 'Due Upon Receipt' WHERE TermsID = 1");
}

void AddInvStart(Database& database)
{
    Structure(database).AppendField("tblVersion", {"InvStart", FieldType::Long});
    database.ExecuteStrict("UPDATE tblVersion SET InvStart = 1");
}

// Searches by the two tables and not by name, because the relation in an existing file may be
// called something else.
std::optional<QString> ProjectRelationName(const Database& database)
{
    for (const RelationDef& relation : Structure(database).Relations()) {
        if (relation.table == "tblClient" && relation.foreignTable == "tblProject")
            return relation.name;
    }
    return {};
}

void RelateProjects(Database& database, int attributes)
{
    Structure(database).AddRelation(
        {"tblClienttblProject", "tblClient", {"ClientID"}, "tblProject", {"ClientID"}, attributes});
}

void AddProjectRelation(Database& database)
{
    if (ProjectRelationName(database))
        return;
    // Projects without a client would violate the new relation, so they are deleted first.
    database.ExecuteStrict("DELETE FROM tblProject WHERE ClientID NOT IN (SELECT ClientID FROM tblClient)");
    // Cascading updates are still absent here; RemakeProjectRelation adds them at the end of the
    // same run.
    RelateProjects(database, RelationDef::kCascadeDelete);
}

void RemakeProjectRelation(Database& database)
{
    // A file without the relation is left as it is. Otherwise the old one goes under whatever name
    // it has, and the new one gets the schema's name.
    if (const auto name = ProjectRelationName(database)) {
        Structure(database).DeleteRelation(*name);
        RelateProjects(database, RelationDef::kCascadeDelete | RelationDef::kCascadeUpdate);
    }
}

void WriteManualEntryDefaults()
{
    SetRegValue(kOptionsKey, "ManTimesEndRange", "1");
    SetRegValue(kOptionsKey, "ManHoursStartTime", "9" + gTimeSep + "00");
    SetRegValue(kOptionsKey, "ManHoursStartRange", "0");
}

// The fortnight took the second place among the billing cycles.
void RenumberBillingCycle()
{
    // Cycle 0 stays, 1 becomes 2 and 2 becomes 3, which frees 1. A second run would shift the
    // values again, so this belongs after a successful commit. Without a stored whole number
    // nothing is written.
    if (const auto cycle = WholeOption("Billing"); cycle && *cycle != 0)
        SetRegValue(kOptionsKey, "Billing", QString::number(*cycle + 1));
}

// Order is the upgrade path, and a version belongs in one level only. A file at 2.61 goes through
// the last five levels in one start, while one at 2.0 stops at 2.01 and needs further starts. The
// last level must name a stopping version, because Upgrade relies on finding one.
std::vector<Level> Chain()
{
    return {
        {{kFirstVersion},
         {AddTimeComments, CreateInvoiceItems, AllowEmptyBillerFields, ConvertPaymentFields,
          SortReceivablesByAge, RenameFirstTerms},
         "Version 2.0"},
        {{"Version 2.0", "Version 2.0 Beta 2"}, {}, "Version 2.01"},
        {{"Version 2.01"}, {}, "Version 2.02"},
        {{"Version 2.02", "Version 2.03", "Version 2.04"},
         {ConvertInvoiceItems},
         {},
         WriteManualEntryDefaults},
        {{"Version 2.5", "Version 2.6", "Version 2.61", "Version 2.62"}, {AddInvStart}},
        {{"Version 2.7", "Version 2.71", "Version 2.72"},
         {AddNoMaskFields, CreateBillingQuery, AddProjectRelation},
         {},
         RenumberBillingCycle},
        {{"Version 2.8", "Version 2.81", "Version 2.82", "Version 2.83"}, {UpdateInvoiceQueries}},
        {{"Version 2.84", "Version 2.85"}, {AllowEmptyNoMaskFields}},
        {{"Version 2.86", "Version 2.87"}, {RemakeProjectRelation}, kSchemaVersion},
    };
}

// By the file's path: this program's texts of the money queries that a file lacks or holds otherwise, and
// that this user may not write into it.
QHash<QString, QHash<QString, QString>>& StandIns()
{
    static QHash<QString, QHash<QString, QString>> files;
    return files;
}

std::optional<QString> StandInFor(const QString& path, const QString& query)
{
    // A lookup that does not insert, so asking about an unknown file leaves no empty entry behind.
    const auto file = StandIns().constFind(path);
    if (file == StandIns().cend())
        return {};
    const auto text = file->constFind(query.toCaseFolded());
    return text == file->cend() ? std::nullopt : std::optional(*text);
}

void StandIn(const Database& database, const std::vector<const QueryDef*>& queries)
{
    QHash<QString, QString>& texts = StandIns()[database.Path()];
    texts.clear();
    for (const QueryDef* query : queries)
        texts.insert(query->name.toCaseFolded(), query->text);
    gSqlEnvironment.queryStandIn = StandInFor;
}

} // namespace

void UseCurrentMoneyQueries(Database& database)
{
    Structure structure(database);
    const QStringList stored = structure.QueryNames();
    std::vector<const QueryDef*> outdated;
    std::vector<const QueryDef*> missing;
    for (const QueryDef& query : SchemaQueries()) {
        if (!query.money)
            continue;
        if (!stored.contains(query.name, Qt::CaseInsensitive))
            missing.push_back(&query);
        else if (structure.QueryText(query.name) != query.text)
            outdated.push_back(&query);
    }
    // Texts left from an earlier opening of the same path must not hide what the file itself holds
    // now.
    StandIn(database, {});
    if (outdated.empty() && missing.empty())
        return;
    try {
        Transaction transaction(database);
        for (const QueryDef* query : outdated)
            structure.SetQueryText(query->name, query->text);
        // Another program may have deleted one; the pages and reports need it.
        for (const QueryDef* query : missing)
            structure.CreateQuery(query->name, query->text);
        transaction.Commit();
    } catch (const Error& error) {
        // Any other failure goes on to the caller.
        if (error.Number() != Error::ReadOnly)
            throw;
        // For a user who may only read the file, its statements read these texts all the same, until somebody
        // who may write it starts.
        outdated.insert(outdated.end(), missing.begin(), missing.end());
        StandIn(database, outdated);
    }
}

// True means that this run brought the file to kSchemaVersion. False covers both a stop at an
// earlier version and a version that no level lists, which includes a file that is already
// current, so the caller has to tell these apart.
bool Upgrade(Database& database)
{
    Transaction transaction(database);
    const QString version = database.Lookup("SELECT Version FROM tblVersion").ToText();
    const std::vector<Level> chain = Chain();
    const auto first =
        std::ranges::find_if(chain, [&](const Level& level) { return level.versions.contains(version); });
    if (first == chain.end())
        return false;
    const auto last =
        std::find_if(first, chain.end(), [](const Level& level) { return !level.stopsAt.isEmpty(); });
    // The end is exclusive, hence the + 1 to take in the level that stops the run.
    const std::span<const Level> run(first, last + 1);

    for (const Level& level : run) {
        for (const auto step : level.steps)
            step(database);
    }
    // The version changes in the same transaction as the structure, so a failed step leaves both
    // as they were and the next start begins from the same level.
    database.ExecuteStrict("UPDATE tblVersion SET Version = ?", {last->stopsAt});
    transaction.Commit();

    for (const Level& level : run) {
        if (level.changeSettings)
            level.changeSettings();
    }
    return last->stopsAt == kSchemaVersion;
}

} // namespace tarn
