/*
 * Checks the projects of a client: the list on the clients page, the editor behind it, and removal
 * and import. A project is numbered within its client, so ClientID and ProjectID identify it
 * together, while an invoice knows it by the names of client and project. The list is sorted by
 * name: row 0 is Acme's Build, project 2, and row 1 is Design, project 1.
 */
#include "Firm.h"

namespace tarn {
namespace {

using Projects = Firm;

const QString kOfAcme =
    "SELECT ProjectID, ProjectDescription, HourlyRate FROM tblProject WHERE ClientID = 2 ORDER BY ProjectID";
const QString kInvoiced = "SELECT ProjectDescription FROM tblInvoice ORDER BY InvoiceID";

TEST_F(Projects, AddTakesTheNextNumberAndOpensTheEditor)
{
    // Project 7 makes the next number 8, one above the highest and not the first free one, 3. It
    // is also called "New Project" and has an invoice, which must keep that name when the added
    // project becomes Survey.
    Sql("INSERT INTO tblProject (ClientID, ProjectID, ProjectDescription) VALUES (2, 7, 'New Project')");
    AddInvoice("Acme", "New Project");
    Open(Tab::Clients);
    user.WorksIn("frmProjects", [] {
        EXPECT_EQ(Get("frmProjects").windowTitle(), "Projects - Acme");
        Type("Survey\t1234.5\tPO-9");
        EXPECT_EQ(Text("mskProject"), "$1,234.50");
        Click("sscmdProject");
    });
    Click("cmdProject(0)");

    EXPECT_EQ(Text("lstClientProjects"), "Survey");
    EXPECT_EQ(Stored("SELECT * FROM tblProject WHERE ProjectID = 8"), "2|8|Survey|1234.5|PO-9");
    EXPECT_EQ(Stored(kInvoiced), "New Project");
}

// Two clients have an invoice for a project called Design. The rename must match the client as
// well as the project, so Bolt's invoice and Acme's invoice for Build stay as they are.
TEST_F(Projects, ARenameReachesOnlyThisClientsInvoices)
{
    AddInvoice("Acme", "Design");
    AddInvoice("Bolt", "Design");
    AddInvoice("Acme", "Build");
    Open(Tab::Clients);
    user.WorksIn("frmProjects", [] {
        Type(R"(A "1")");
        // Closing the window stores the edit without a question.
        Get("frmProjects").close();
    });
    DoubleClickCell("lstClientProjects", 1, 0);

    // The renamed project keeps its row; sorted again, it would stand before Build.
    EXPECT_EQ(Items("lstClientProjects"), (QStringList{"Build", R"(A "1")"}));
    EXPECT_EQ(Stored(kInvoiced), R"(A "1"; Design; Build)");
}

TEST_F(Projects, ARefusedRateChangesNothing)
{
    AddInvoice("Acme", "Design");
    Open(Tab::Clients);
    user.WorksIn("frmProjects", [this] {
        const QString refusal = "The record could not be saved.\rHourly Rate must be a number.";
        // The name is valid and only the rate is not, but neither is stored.
        Type("Plan\tlots");
        user.Reads(refusal);
        Click("sscmdProject");
        // Escape tries to save as well, so the refusal comes a second time, followed by the offer
        // to close without saving.
        user.Reads(refusal);
        user.Answers("Do you wish to close without saving?", Answer::Yes);
        Press(Qt::Key_Escape);
    });
    DoubleClickCell("lstClientProjects", 1, 0);

    EXPECT_EQ(Text("lstClientProjects"), "Design");
    EXPECT_EQ(Stored(kOfAcme), "1|Design|75; 2|Build|50");
    EXPECT_EQ(Stored(kInvoiced), "Design");
}

TEST_F(Projects, TheRateBoxTakesWhatIsTypedOverIt)
{
    Open(Tab::Clients);
    user.WorksIn("frmProjects", [] {
        for (const auto& [typed, shown] :
             {std::pair{"1250", "$1,250.00"}, {"8.5", "$8.50"}, {".5", "$0.50"}, {"9_._5", "$9.05"}}) {
            Focus("mskProject");
            Type(typed + QString("\t"));
            EXPECT_EQ(Text("mskProject"), shown);
        }
        Click("sscmdProject");
    });
    DoubleClickCell("lstClientProjects", 1, 0);
}

TEST_F(Projects, RemoveAsksAndTakesTheTimesAlong)
{
    Open(Tab::Clients);
    // Nothing is selected in the list yet, so the button does nothing and no question is queued.
    Click("cmdProject(1)");
    Choose("lstClientProjects", "Design");
    user.Answers(kRemoveQuestion, Answer::No);
    Click("cmdProject(1)");
    Focus("lstClientProjects");
    user.Answers(kRemoveQuestion, Answer::Yes);
    // The Delete key in the list asks and removes just as the button does. Design's time 1 goes
    // too, leaving times 2 and 3.
    Press(Qt::Key_Delete);

    EXPECT_EQ(Items("lstClientProjects"), QStringList{"Build"});
    EXPECT_EQ(Stored("SELECT ClientID, ProjectID FROM tblTime ORDER BY TimeID"), "3|1; 2|2");
}

// Imports from Acme into Bolt. Bolt already has a project 1, Audit, so Acme's project 1, Design,
// is skipped; number 2 is free, and Build is copied with its rate of 50.
TEST_F(Projects, ImportCopiesThoseWhoseNumbersAreFree)
{
    Open(Tab::Clients);
    Menu(kNext);
    RightClick("lstClientProjects");
    user.WorksIn("frmImport", [this] {
        // The client that receives the projects is not offered as a source.
        EXPECT_EQ(Items("dcboImportClients"), (QStringList{"Acme", "Default Client"}));
        user.Reads("Select a client from which to Import");
        Click("cmdImport(0)");
        Choose("dcboImportClients", "Acme");
        Click("cmdImport(0)");
    });
    Menu("ImportPopup");

    EXPECT_EQ(Items("lstClientProjects"), (QStringList{"Audit", "Build"}));
    EXPECT_EQ(Stored("SELECT * FROM tblProject WHERE ClientID = 3"), "3|1|Audit|100|Null; 3|2|Build|50|Null");
}

} // namespace
} // namespace tarn
