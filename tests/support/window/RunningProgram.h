// The whole program in a sandbox, with a blank database and a scripted user.
#pragma once

#include "support/Sandbox.h"
#include "support/window/Hands.h"
#include "support/window/ScriptedUser.h"
#include "ui/shared/Command.h"

#include <memory>

namespace tarn {

class Program;
class frmMain;

class RunningProgram : public Sandbox {
public:
    // Runs the start sequence; a program that is running is first ended as by a crash. False when it refuses.
    bool Start(const QStringList& arguments = {});
    frmMain& Window();
    // Clicks the tab's header.
    void GoTo(Tab tab);
    // Closes the main window as its close box does. False when it stayed open.
    bool CloseWindow();

    // These two work on the database behind the program's back.
    void Sql(const QString& statement, const Values& parameters = {});
    // Each row as its fields' plain texts joined by "|"; Null reads "Null".
    QStringList Rows(const QString& selection);
    // Client 2 "Acme" with the projects 1 "Design" at 75.00 and 2 "Build" at 50.00, client 3 "Bolt" with 1
    // "Audit" at 100.00; employees 2 "Adams, Ann" and 3 "Baker, Bob"; tasks 1 "Coding" and 2 "Meeting".
    void AddSmallFirm();
    void AddTime(const char* start, const char* end, int employee = 2, int client = 2, int project = 1,
                 int task = 1, bool billable = true);

    ScriptedUser user;
    bool ended = false;

protected:
    RunningProgram();
    ~RunningProgram() override;

    void TearDown() override;

private:
    std::unique_ptr<Program> mProgram;
};

} // namespace tarn
