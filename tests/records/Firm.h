// The program running on a small firm, for the tests of the record pages.
#pragma once

#include "support/window/RunningProgram.h"

namespace tarn {

inline const QString kSaveQuestion = "Do you wish to save changes?";
inline const QString kRemoveQuestion =
    "If you delete this project, all Times billed to the project will be removed.\r"
    "Are you sure you wish to delete this Project?";
// Menu items are addressed by position, so these names must follow the order of the items in the
// menu.
inline const QString kNew = "mnuRecordUpdate(0)";
inline const QString kDelete = "mnuRecordUpdate(1)";
inline const QString kSave = "mnuRecordUpdate(2)";
inline const QString kFirst = "mnuRecordMove(0)";
inline const QString kPrevious = "mnuRecordMove(1)";
inline const QString kNext = "mnuRecordMove(2)";
inline const QString kLast = "mnuRecordMove(3)";

// Fixture that fills the tables before the program starts. A test can add rows of its own with
// Sql, and calls Open once they are in place.
class Firm : public RunningProgram {
public:
    // The rows of a selection as one text: "1|Acme; 2|Null".
    QString Stored(const QString& selection) { return Rows(selection).join("; "); }

protected:
    Firm()
    {
        AddSmallFirm();
        // The last number is the project within the client. Times 1 and 3 belong to employee 2 and
        // client 2, time 2 to employee 3 and client 3.
        AddTime("2026-12-14 09:00", "2026-12-14 10:00", 2, 2, 1);
        AddTime("2026-12-15 09:00", "2026-12-15 12:00", 3, 3, 1, 1, false);
        AddTime("2026-12-15 10:00", "2026-12-15 11:00", 2, 2, 2);
    }

    void Open(Tab tab)
    {
        // ASSERT_TRUE leaves the function when the start fails, so no page is opened then; gtest
        // requires such a function to return void.
        ASSERT_TRUE(Start());
        GoTo(tab);
    }

    // An argument of {} is stored as Null, so an invoice may lack a client or a project.
    void AddInvoice(const Value& client, const Value& project = {})
    {
        Sql("INSERT INTO tblInvoice (ClientName, ProjectDescription) VALUES (?, ?)", {client, project});
    }

    // Call this before the delete command. The text has to equal the page's question, dependents
    // included.
    void AgreeToDelete(const QString& dependents)
    {
        user.Answers("If you delete this record, all associated " + dependents +
                         " will be removed.\rAre you sure you wish to delete this record?",
                     Answer::Yes);
    }
};

} // namespace tarn
