// Version control: brings the database file up to the structure that this program expects.
#pragma once

#include <QString>

#include <functional>

namespace tarn {

class Database;

// Throws unless the file is a database of this program, which says its version in tblVersion.
void RequireOwnDatabase(const Database& database);

// How version control speaks to the user.
struct UpgradeDialogue {
    std::function<bool(const QString&)> ask;
    std::function<void(const QString&)> refuse;
    std::function<void(const QString&)> warn;
    std::function<void(const QString&)> inform;
};

// Throws when the version cannot be read. Sets gUpgradeFailed when the start must end: the user declined,
// others have the file open, or the upgrade failed, which is logged and leaves everything as it was.
void RunVersionControl(const UpgradeDialogue& user);

} // namespace tarn
