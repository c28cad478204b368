// The one error trap, and the log that it writes.
#pragma once

#include "platform/db/Error.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace tarn {

inline const QString kLibrarySource = "libTarnwick";

QString ErrorLogPath();
// Appends a line to the log, then has the user told. It never throws.
void LogError(int number, const QString& description, const QString& source);
void LogError(const Error& error, const QString& source);
// Appends the line alone, for bad data that the caller tells the user of in its own words: it is no fault of
// the program, so nothing is offered to view or mail. False when the log could not be written; never throws.
bool WriteToLog(int number, const QString& description, const QString& source);
// The error's description, after the file that it lies in where the description does not name it.
bool WriteToLog(const Error& error, const QString& source);
// The keys of rows with bad data, as a message names them: "2", "2 and 3", "2, 3 and 4"; past the first 20,
// "..., 20 and 5 more". A log line names them all.
QString NamedKeys(const QStringList& keys, bool all = false);

// A row's key as a selection names it for the messages of bad data: as stored, a word or 2147483648 too,
// since by the one reader of whole numbers such a key reads as no number.
inline QString KeyAsStored(const QString& field)
{
    return field + " & ''";
}

// Rows that a copy passed over, by table and key: "tblTask 5; tblTime 4 and 9".
class RowsLeftBehind {
public:
    void Add(const QString& table, const QStringList& keys);
    bool IsEmpty() const { return mTables.empty(); }
    QString Named(bool all = false) const;

private:
    std::vector<std::pair<QString, QStringList>> mTables;
};

// How the user is told; `logged` is false when the log could not be written. Set by the window layer.
inline std::function<void(const Error& error, bool logged)> gErrorNotifier;

// Runs the work and hands whatever it throws to LogError. False after a failure.
bool Trap(const QString& source, const std::function<void()>& work);

} // namespace tarn
