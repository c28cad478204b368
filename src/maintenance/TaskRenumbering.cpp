#include "maintenance/TaskRenumbering.h"

#include "core/libTarnwick.h"
#include "platform/db/Structure.h"

#include <algorithm>
#include <map>

namespace tarn {
namespace {

using Tasks = std::map<qint64, Value>;

struct Clash {
    qint64 oldId;
    qint64 newId;
    Value description;
};

Tasks ReadTasks(const Database& database, const QString& table)
{
    Tasks tasks;
    for (const Values& row : database.Select("SELECT TaskID, TaskDescription FROM " + table))
        tasks.emplace(row[0].ToInt(), row[1]);
    return tasks;
}

// An archived time may still name a task that was deleted since; its number must not come to mean another.
qint64 FirstFreeId(const Database& database)
{
    return std::max(GetNextID(database, "tblTask", "TaskID", {}),
                    GetNextID(database, "tblArchive", "TaskID", {}));
}

std::vector<Clash> FindClashes(const Tasks& own, const Tasks& central, qint64 nextId)
{
    // Where an earlier import may have put a task. It goes there again, or every import would add it anew.
    std::multimap<QString, qint64> onlyCentral;
    for (const auto& [id, description] : central) {
        if (!own.contains(id))
            onlyCentral.emplace(description.ToText(), id);
    }

    std::vector<Clash> clashes;
    for (const auto& [id, description] : own) {
        const auto rival = central.find(id);
        if (rival == central.end() || rival->second.IsNull() || description.IsNull() ||
            rival->second == description)
            continue;
        const auto known = onlyCentral.extract(description.ToText());
        clashes.push_back({id, known ? known.mapped() : nextId++, description});
    }
    return clashes;
}

void Renumber(Database& source, const std::vector<Clash>& clashes)
{
    // Without it, every task would cost a pass through the whole archive.
    const IndexDef byTask{"WhileRenumbering", {"TaskID"}};
    Structure(source).CreateIndex("tblArchive", byTask);
    for (const auto& [oldId, newId, description] : clashes) {
        source.ExecuteStrict("INSERT INTO tblTask (TaskID, TaskDescription) VALUES (?, ?)",
                             {newId, description});
        source.ExecuteStrict("UPDATE tblTime SET TaskID = ? WHERE TaskID = ?", {newId, oldId});
        source.ExecuteStrict("UPDATE tblArchive SET TaskID = ? WHERE TaskID = ?", {newId, oldId});
        source.ExecuteStrict("DELETE FROM tblTask WHERE TaskID = ?", {oldId});
    }
    Structure(source).DeleteIndex("tblArchive", byTask.name);
}

} // namespace

void RenumberClashingTasks(Database& source, const QString& centralPath)
{
    Transaction transaction(source);
    source.LinkTable("CentralTask", centralPath, "tblTask");
    const std::vector<Clash> clashes =
        FindClashes(ReadTasks(source, "tblTask"), ReadTasks(source, "CentralTask"),
                    std::max(FirstFreeId(source), FirstFreeId(Database::Open(centralPath))));
    source.UnlinkTable("CentralTask");
    if (!clashes.empty())
        Renumber(source, clashes);
    transaction.Commit();
}

} // namespace tarn
