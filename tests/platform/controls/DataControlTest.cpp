/*
 * Drives a data control bound to three boxes over the two projects of client 2, first Design at 75
 * and then Build at 50. The tests type into the boxes, then move or save, which is when edits are
 * checked and written. Stored() reads the table apart from the control, so a test can tell what a
 * box shows from what was stored. A test that expects a message announces it through user.Reads
 * before the step that brings it up.
 */
#include "platform/controls/DataControl.h"

#include "platform/controls/MoneyBox.h"
#include "support/window/RunningProgram.h"
#include "ui/shared/Widgets.h"

namespace tarn {
namespace {

using testing::ElementsAre;

// Two boxes over Acme's projects.
class BoundBoxes : public RunningProgram {
protected:
    void SetUp() override
    {
        // The boxes must exist before Get can find them by name, and all three are bound before
        // Refresh loads the rows.
        AddSmallFirm();
        auto* fields = new FieldGrid(&window);
        fields->Add("Project", MakeTextBox("txtProject", 50));
        fields->Add("Rate", Make<MoneyBox>("mskRate"));
        fields->Add("Number", MakeTextBox("txtNumber", 11));
        data.Bind(&Get("txtProject"), "ProjectDescription");
        data.Bind(&Get("mskRate"), "HourlyRate");
        data.Bind(&Get("txtNumber"), "ProjectID");
        data.Refresh(gDatabasePath, "SELECT * FROM tblProject WHERE ClientID = 2");
        window.show();
        Activate(&window);
    }

    QStringList Stored()
    {
        return Rows("SELECT ProjectDescription, HourlyRate FROM tblProject WHERE ClientID = 2");
    }

    QWidget window;
    // Declared after the window, so it is destroyed first, while the window still exists.
    DataControl data{"dtaProject", nullptr};
};

TEST_F(BoundBoxes, ValidatesThenStoresOnlyChangedFieldsThenRepositions)
{
    QStringList events;
    // Records the first row as it stands when Validate runs: Design|80 proves that the typed
    // Sketch was not yet written.
    data.Validate = [&](DataControl::Action) {
        events += "Validate " + Stored().first();
        return true;
    };
    QObject::connect(&data, &DataControl::Reposition, [&] { events += "Reposition " + Text("txtProject"); });

    Fill("txtProject", "Sketch");
    // Changes the rate behind the control, whose box still shows 75. Writing back every field
    // would turn 80 into 75 again.
    Sql("UPDATE tblProject SET HourlyRate = 80 WHERE ProjectDescription = 'Design'");
    EXPECT_TRUE(data.MoveLast());
    EXPECT_TRUE(data.MoveFirst());

    // There is one Validate for two moves, because nothing was edited before MoveFirst.
    EXPECT_THAT(events, ElementsAre("Validate Design|80", "Reposition Build", "Reposition Sketch"));
    EXPECT_THAT(Stored(), ElementsAre("Sketch|80", "Build|50"));
    EXPECT_EQ(Text("mskRate"), "$80.00");
}

TEST_F(BoundBoxes, ARefusedValidateDropsTheEdits)
{
    data.Validate = [](DataControl::Action) { return false; };
    Fill("txtProject", "Sketch");
    // A refusal is no failure: Save returns true, yet the box goes back to the stored text.
    EXPECT_TRUE(data.Save());
    EXPECT_EQ(Text("txtProject"), "Design");
    EXPECT_THAT(Stored(), ElementsAre("Design|75", "Build|50"));
}

TEST_F(BoundBoxes, TextThatIsNoNumberStaysInItsBox)
{
    Fill("mskRate", "lots");
    user.Reads("The record could not be saved.\rRate must be a number.");
    EXPECT_FALSE(data.MoveLast());
    EXPECT_EQ(Text("mskRate"), "lots");

    // Beyond what its field holds, at either end, a number is too large and never read as another.
    const std::tuple<const char*, const char*, const char*> tooLarge[] = {
        {"mskRate", "-922337203685477.5808", "The amount is too large."},
        {"mskRate", "(922,337,203,685,477.5808)", "The amount is too large."},
        {"mskRate", "-900000000000000", "The amount is too large."},
        {"txtNumber", "2147483648", "The number is too large."},
        {"txtNumber", "-2147483649", "The number is too large."},
    };
    for (const auto& [box, typed, message] : tooLarge) {
        SCOPED_TRACE(typed);
        Fill(box, typed);
        user.Reads(QString("The record could not be saved.\r") + message);
        EXPECT_FALSE(data.MoveLast());
        EXPECT_THAT(Stored(), ElementsAre("Design|75", "Build|50"));
        // Puts a readable value back, so that a bad rate is not still waiting when the number box
        // has its turn.
        Fill(box, QString(box) == "mskRate" ? "75" : "1");
    }

    // Thousands separators are accepted, and the third decimal is stored although the box shows
    // money with two.
    Fill("mskRate", "1,200.125");
    EXPECT_TRUE(data.MoveLast());
    EXPECT_THAT(Stored(), ElementsAre("Design|1200.125", "Build|50"));
}

TEST_F(BoundBoxes, AFailureWhileStoringUndoesTheWorkThatWentWithIt)
{
    // The hook changes every rate through the database it is given and then throws, so both its
    // update and the edit must be undone, while the typed text stays.
    data.Storing = [](Database& database) {
        database.Execute("UPDATE tblProject SET HourlyRate = 1");
        throw Error(Error::DiskFull, "Full.");
    };
    Fill("txtProject", "Sketch");
    user.Reads("The record could not be saved.\rFull.");
    EXPECT_FALSE(data.Save());
    EXPECT_EQ(Text("txtProject"), "Sketch");
    EXPECT_THAT(Stored(), ElementsAre("Design|75", "Build|50"));
}

TEST_F(BoundBoxes, ARowDeletedElsewhereIsNeitherShownNorWritten)
{
    Sql("DELETE FROM tblProject WHERE ProjectDescription = 'Build'");
    data.MoveLast();
    EXPECT_EQ(Text("txtProject"), "Design");
    EXPECT_EQ(data.RecordCount(), 1);

    Fill("txtProject", "Sketch");
    // The edited row itself disappears before the save, which must fail rather than report success
    // for an update that finds no row.
    Sql("DELETE FROM tblProject WHERE ProjectDescription = 'Design'");
    user.Reads("The record could not be saved.\rThe record has been deleted.");
    EXPECT_FALSE(data.Save());
    EXPECT_EQ(Text("txtProject"), "Sketch");
}

} // namespace
} // namespace tarn
