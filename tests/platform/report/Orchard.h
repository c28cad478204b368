// A small report on a table of its own, to try the engine with.
#pragma once

#include "platform/db/Database.h"
#include "platform/report/ReportControl.h"
#include "support/Sandbox.h"
#include "support/ScriptedPrinters.h"

namespace tarn {

// Writes the report file into the sandbox and points the control at it, so a test needs to call
// Harvest and then Run, here through Print. The database is read when the report runs, not when it
// is set.
class Orchard : public Sandbox {
protected:
    static constexpr char kReport[] = R"({
        "title": "Harvest", "table": "Crates",
        "groups": [{"by": "Fruit", "heading": "{Fruit}"}],
        "columns": [{"heading": "Label", "text": "{Label}"},
                    {"heading": "Price", "text": "{Price:money}", "total": true}]})";

    Orchard()
    {
        WriteFile("Harvest.rpt", kReport);
        control->SetReportFile("Harvest.rpt");
        control->SetWorkDatabase("orchard.db");
    }

    // Replaces the database. The crates go round the fruits, and each costs 1.25.
    static void Harvest(int crates, const QStringList& fruits, const QString& label = "crate")
    {
        QFile::remove("orchard.db");
        Database database = Database::Create("orchard.db");
        Transaction transaction(database);
        for (int i = 0; i < crates; ++i) {
            // The first row creates the table, whose column types follow its values, and later
            // rows are inserted. At least one crate and one fruit are therefore needed: without a
            // crate there is no table, and without a fruit the remainder divides by zero.
            database.ExecuteStrict(
                i == 0 ? "SELECT ? AS Fruit, ? AS Label, ? AS Price INTO Crates"
                       : "INSERT INTO Crates VALUES (?, ?, ?)",
                {fruits[i % fruits.size()], QString("%1 #%2;").arg(label).arg(i), Amount("1.25")});
        }
        transaction.Commit();
    }

    QStringList Print()
    {
        // The control keeps its destination between runs, so it is set before each one.
        control->SetDestination(ReportControl::Destination::Printer);
        control->Run();
        return printers.TakePages();
    }

    ScriptedPrinters printers;
    QStringList failures;
    // Declared last, the control is destroyed first, while the printers and the list that its
    // handler fills still exist. The optional lets a test end it early.
    std::optional<ReportControl> control{std::in_place, [](const QString&) { return QIcon(); },
                                         [this](const Error& error) { failures << error.Description(); }};
};

} // namespace tarn
