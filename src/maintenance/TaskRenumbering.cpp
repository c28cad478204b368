#include "maintenance/TaskRenumbering.h"

#include "core/libTarnwick.h"
#include "platform/db/Structure.h"

#include <algorithm>
#include <map>
#include <set>

namespace tarn {
namespace {

using Tasks = std::map<qint64, Value>;
using TaskIds = std::set<qint64>;

struct Clash {
    qint64 oldId;
    qint64 newId;
    Value description;
};

// What each file says about its task numbers.
struct TaskNumbers {
    Tasks tasks;
    // Tasks with a value that the central field cannot hold. They stay behind, and keep their numbers.
    TaskIds unfit;
    // Numbers that recorded or archived times name without a task under them: a task deleted since.
    TaskIds orphaned;
    // Every number that a recorded or archived time names.
    TaskIds named;
};

// Whether a task fits is judged by the fields of the file that it is to go into.
TaskNumbers ReadTasks(const Database& database, const QString& table)
{
    TaskNumbers numbers;
    for (const Values& row :
         database.Select("SELECT TaskID, TaskDescription, Fits(TaskID, CentralTask.TaskID) AND "
                         "Fits(TaskDescription, CentralTask.TaskDescription) FROM " +
                         table)) {
        numbers.tasks.emplace(row[0].ToInt(), row[1]);
        if (!row[2].ToBool())
            numbers.unfit.insert(row[0].ToInt());
    }
    return numbers;
}

// A number that its field cannot hold, such as a word, names no task.
TaskNumbers ReadNumbers(const Database& database, TaskNumbers numbers)
{
    for (const char* times : {"tblTime", "tblArchive"}) {
        for (const Values& row : database.Select(QString("SELECT DISTINCT TaskID FROM ") + times +
                                                 " WHERE TaskID Is Not Null AND Fits(TaskID)"))
            numbers.named.insert(row[0].ToInt());
    }
    std::ranges::copy_if(numbers.named, std::inserter(numbers.orphaned, numbers.orphaned.end()),
                         [&](qint64 id) { return !numbers.tasks.contains(id); });
    return numbers;
}

// An archived time may still name a task that was deleted since; its number must not come to mean another.
qint64 FirstFreeId(const Database& database)
{
    return std::max(GetNextID(database, "tblTask", "TaskID", {}),
                    GetNextID(database, "tblArchive", "TaskID", "Fits(TaskID)"));
}

// A task clashes when its number stands for another text centrally, or for a task that is gone there but
// that archived times still name.
bool Clashes(qint64 id, const Value& description, const TaskNumbers& central)
{
    if (central.orphaned.contains(id))
        return true;
    const auto rival = central.tasks.find(id);
    return rival != central.tasks.end() && !rival->second.IsNull() && !description.IsNull() &&
           rival->second != description;
}

std::vector<Clash> FindClashes(const TaskNumbers& own, const TaskNumbers& central, qint64 nextId)
{
    // Where an earlier import may have put a task. It goes there again, or every import would add it anew;
    // but not onto a number that the file's own times still name.
    std::multimap<QString, qint64> onlyCentral;
    for (const auto& [id, description] : central.tasks) {
        if (!own.tasks.contains(id) && !own.named.contains(id) && !description.IsNull())
            onlyCentral.emplace(description.ToText(), id);
    }

    std::vector<Clash> clashes;
    for (const auto& [id, description] : own.tasks) {
        if (own.unfit.contains(id) || !Clashes(id, description, central))
            continue;
        const auto known = description.IsNull() ? decltype(onlyCentral)::node_type()
                                                : onlyCentral.extract(description.ToText());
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
    const Database central = Database::Open(centralPath);
    Transaction transaction(source);
    source.LinkTable("CentralTask", centralPath, "tblTask");
    const std::vector<Clash> clashes = FindClashes(ReadNumbers(source, ReadTasks(source, "tblTask")),
                                                   ReadNumbers(central, ReadTasks(source, "CentralTask")),
                                                   std::max(FirstFreeId(source), FirstFreeId(central)));
    source.UnlinkTable("CentralTask");
    if (!clashes.empty())
        Renumber(source, clashes);
    transaction.Commit();
}

} // namespace tarn
