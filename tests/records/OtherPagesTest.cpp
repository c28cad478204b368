// What the other pages see of a change to a client, a project or an employee.
#include "Firm.h"
#include "core/libTarnwick.h"
#include "platform/db/Environment.h"

#include <QScopedValueRollback>
#include <QTableView>

namespace tarn {
namespace {

using OtherPages = Firm;

// The invoices page is opened first and holds Acme's invoice, the second, while the clients page
// renames the client. On return it must keep its position yet show the new name, in the box and in
// the list, which is sorted again with Zenith last.
TEST_F(OtherPages, TheInvoiceShownAndTheRecordedTimesFollowARename)
{
    AddInvoice("Bolt");
    AddInvoice("Acme");
    Open(Tab::Invoices);
    Menu(kLast);
    GoTo(Tab::Clients);
    Fill("txtClient(0)", "Zenith");
    Menu(kSave);

    GoTo(Tab::Invoices);
    EXPECT_EQ(Text("RecordCount"), "Record: 2 of 2");
    EXPECT_EQ(Text("dcboInvoiceClients"), "Zenith");
    EXPECT_EQ(Items("dcboInvoiceClients"), (QStringList{"Bolt", "Default Client", "Zenith"}));
    GoTo(Tab::RecordedTimes);
    // Row 0 is time 1, which belongs to the renamed client, and column 3 is the client's name.
    EXPECT_EQ(Get<QTableView>("tgrdTimes").model()->index(0, 3).data().toString(), "Zenith");
}

// The timer has Acme, Build and Ann chosen. Each is renamed on another page, and the choice has to
// follow the record and not the old text.
TEST_F(OtherPages, TheTimerListsFollowRenamesAndKeepTheirChoices)
{
    Open(Tab::Clients);
    user.WorksIn("frmProjects", [] { Type("Weld\n"); });
    // Row 0 is Build, the first project by name, which the queued steps turn into Weld.
    DoubleClickCell("lstClientProjects", 0, 0);
    Fill("txtClient(0)", "Zenith");
    // New stores the pending rename without asking, so one command sends both the new name and the
    // added client to the timer's list.
    Menu(kNew);
    GoTo(Tab::Employees);
    Fill("txtEmployee(0)", "Young");
    Menu(kSave);

    EXPECT_EQ(Items("cboTimerClients"), (QStringList{"Bolt", "Default Client", "New Client", "Zenith"}));
    EXPECT_EQ(Text("cboTimerClients"), "Zenith");
    EXPECT_EQ(Text("cboTimerProjects"), "Weld");
    EXPECT_EQ(Text("cboTimerEmployees"), "Young, Ann");
}

TEST_F(OtherPages, WhatIsBeingTimedCannotBeDeletedButOthersLeaveTheTimerLists)
{
    const QString refusal = "This record may not be removed while an event is being timed for\r";
    Open(Tab::Timer);
    // Starts timing Ann on Acme's project Build. From here these three records are in use and the
    // others are not.
    Click("sscmdTimer");

    GoTo(Tab::Clients);
    Choose("lstClientProjects", "Build");
    // The refusal comes after the question: Yes is given first, and only then is the removal
    // turned down. The same order holds for the client and the employee below.
    user.Answers(kRemoveQuestion, Answer::Yes);
    user.Reads(refusal + "Project: 'Build'.");
    Click("cmdProject(1)");

    for (const auto& [tab, dependents, timed] :
         {std::tuple{Tab::Clients, "Projects and Billed Times", "Client: 'Acme'."},
          {Tab::Employees, "Billed Times", "Employee: 'Adams, Ann'."}}) {
        GoTo(tab);
        AgreeToDelete(dependents);
        user.Reads(refusal + timed);
        Menu(kDelete);
        // The next record, Bolt or Baker, is not being timed, so the same delete goes through and
        // the name leaves the timer's list.
        Menu(kNext);
        AgreeToDelete(dependents);
        Menu(kDelete);
    }
    EXPECT_EQ(Items("cboTimerClients"), (QStringList{"Acme", "Default Client"}));
    // Names are joined as last name, comma, first name, so an employee without a first name ends
    // in a comma and a space.
    EXPECT_EQ(Items("cboTimerEmployees"), (QStringList{"Adams, Ann", "Default Employee, "}));
    // Time 2 belonged to both Bolt and Baker; the times of Acme and Ann remain.
    EXPECT_EQ(Stored("SELECT TimeID FROM tblTime ORDER BY TimeID"), "1; 3");
}

TEST_F(OtherPages, AClientStaysOnTheTimerWhenItsDeletionFails)
{
    Open(Tab::Clients);
    // With no waiting time the locked delete fails at once. The old value returns when the scope
    // ends, even if the test leaves early.
    const QScopedValueRollback noWaiting(gSqlEnvironment.lockWaitMilliseconds, 0);
    Database elsewhere = OpenDatabase();
    // A transaction on a second connection holds the lock until the end of the test. It is
    // declared after its database and so is released before the database closes.
    const Transaction lock(elsewhere);
    AgreeToDelete("Projects and Billed Times");
    user.Reads(user.DataFileLocked());
    Menu(kDelete);

    EXPECT_FALSE(TakeLog().isEmpty());
    EXPECT_EQ(Text("txtClient(0)"), "Acme");
    // The timer's list may lose the client only after the deletion has succeeded, so here page and
    // timer still show Acme.
    EXPECT_EQ(Text("cboTimerClients"), "Acme");
}

} // namespace
} // namespace tarn
