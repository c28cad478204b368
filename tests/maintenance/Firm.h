// A small firm with three recorded times, and ways to look at and to spoil its files.
#pragma once

#include "core/libTarnwick.h"
#include "platform/db/Structure.h"
#include "platform/db/engine/Connection.h"
#include "support/Rows.h"
#include "support/window/RunningProgram.h"

#include <QDir>

namespace tarn {

// Another program, which keeps neither the fields' rules nor the relations.
class CarelessWriter : public Connection {
public:
    explicit CarelessWriter(const QString& path) : Connection(path)
    {
        Run("PRAGMA ignore_check_constraints = ON");
        Run("PRAGMA foreign_keys = OFF");
    }
};

class Firm : public RunningProgram {
protected:
    Firm()
    {
        AddSmallFirm();
        AddTime("2026-06-05 23:59", "2026-06-06 01:00");
        AddTime("2026-12-15 00:00", "2026-12-15 02:00", 3, 3, 1, 2);
        AddTime("2026-12-16 08:00", "2026-12-16 09:00");
    }

    QString Column(const QString& selection) { return Rows(selection).join(u' '); }

    void StartTiming(const QString& task)
    {
        Choose("cboTimerEmployees", "Baker, Bob");
        Choose("cboTimerClients", "Acme");
        Choose("cboTimerProjects", "Build");
        Fill("cboTimerTasks", task);
        Click("sscmdTimer");
    }

    // The time that stopping the timer records.
    QString StopTiming()
    {
        clock.Advance(std::chrono::minutes(30));
        Click("sscmdTimer");
        return Column(
            "SELECT TOP 1 StartTime, EndTime, EmployeeID, ClientID, ProjectID, TaskDescription "
            "FROM tblTime INNER JOIN tblTask ON tblTime.TaskID = tblTask.TaskID ORDER BY TimeID DESC");
    }

    // Every table's rows and every stored query.
    static QString Contents(const QString& path)
    {
        const Database database = Database::Open(path);
        const Structure structure(database);
        QStringList lines;
        for (const QString& table : structure.TableNames())
            lines += table + ": " + tarn::Rows(database, table);
        for (const QString& query : structure.QueryNames())
            lines += query + ": " + structure.QueryText(query);
        return lines.join(u'\n');
    }

    static QStringList FilesIn(const QString& folder = ".")
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden);
    }

    // Overwrites the first page of a table or an index.
    static void Spoil(const QString& path, const QString& name)
    {
        constexpr int kPageSize = 4096;
        const qint64 page =
            Connection(path).Number("SELECT rootpage FROM sqlite_schema WHERE name = ?", {name});
        ASSERT_GT(page, 1) << name.toStdString();
        WriteFile(path,
                  ReadFile(path).replace((page - 1) * kPageSize, kPageSize, QByteArray(kPageSize, 'x')));
    }
};

} // namespace tarn
