/*
 * Drives the employees page: storing each box, checking dates, and the question about unsaved
 * edits on moving, changing page, closing or adding. The fixture's employees are Default Employee
 * (1), Ann Adams (2) and Bob Baker (3), shown by name, so the page opens on Ann, whose row most
 * checks read. Answers to the questions are queued before the command that raises them.
 */
#include "Firm.h"

namespace tarn {
namespace {

using Employees = Firm;

const QString kDates = "SELECT HireDate, Birthdate FROM tblEmployee WHERE EmployeeID = 2";

// As on the clients page, one run of typing crosses the boxes by tabs, so the order of the boxes
// decides which field gets which value. Masked boxes add their own punctuation: 123456789 is
// stored as 123-45-6789 and 174011234 as 17401-1234.
TEST_F(Employees, EveryBoxIsStoredInItsFieldInTabOrder)
{
    Open(Tab::Employees);
    Focus("txtEmployee(0)");
    Type(
        "Abel\tAl\t1 Elm\t2b\tYork\tPA\t174011234\t1111111111\t2222222222\t3333333333\t4444444444\ta@x\tMum\t"
        "5555555555\t1231\t123456789\t3/7/1980\tnote");
    Menu(kSave);

    EXPECT_EQ(
        Stored("SELECT LastName, FirstName, Street, Suite, City, State, email, Emergency, SocialSecurity, "
               "Notes FROM tblEmployee WHERE EmployeeID = 2"),
        "Abel|Al|1 Elm|2b|York|PA|a@x|Mum|123-45-6789|note");
    for (const char* fields : {"ZIP, Voice, FAX, Beeper, Car, Phone",
                               "ZipNoMask, VoiceNoMask, FaxNoMask, BeeperNoMask, CarNoMask, PhoneNoMask"})
        EXPECT_EQ(Stored(QString("SELECT %1 FROM tblEmployee WHERE EmployeeID = 2").arg(fields)),
                  "17401-1234|(111) 111-1111|(222) 222-2222|(333) 333-3333|(444) 444-4444|(555) 555-5555");
    // The hire date was typed as 1231, month and day alone, and the year was filled in as 2026.
    // The birth date was typed in full.
    EXPECT_EQ(Stored(kDates), "2026-12-31 00:00:00|1980-03-07 00:00:00");

    Menu(kNext);
    // The next employee has no birth date, so the box must show an empty mask and not the last
    // employee's date.
    EXPECT_EQ(Text("mskEmployee(8)"), "__/__/____");
    Menu(kPrevious);
    EXPECT_EQ(Text("mskEmployee(8)"), "03/07/1980");
}

TEST_F(Employees, ARefusedDateHoldsTheRecordAndABlankOneIsCleared)
{
    Sql("UPDATE tblEmployee SET HireDate = ? WHERE EmployeeID = 2", {At("2020-05-04")});
    Open(Tab::Employees);
    // February 30 exists in no year. Save and Next both stop at it, the record stays, and the
    // focus returns to the box; the move gets no further than the date, so no save question is
    // queued.
    Fill("mskEmployee(6)", "0230");
    for (const QString& command : {kSave, kNext}) {
        user.Reads("Invalid date entry.");
        Menu(command);
    }
    EXPECT_EQ(Focused(), "mskEmployee(6)");
    EXPECT_EQ(Stored(kDates), "2020-05-04 00:00:00|Null");

    // An emptied date box is valid and is stored as Null.
    Fill("mskEmployee(6)", "");
    user.Answers(kSaveQuestion, Answer::Yes);
    Menu(kNext);
    EXPECT_EQ(Stored(kDates), "Null|Null");
}

// Leaving the page asks about an edited first name, and No restores "Ann". An edited street passes
// without a question but is not lost: it stays pending until the window closes, where Yes stores
// it.
TEST_F(Employees, OnlyAnEditedNameIsAskedAboutOnLeavingAndTheRestOnClosing)
{
    Open(Tab::Employees);
    Fill("txtEmployee(1)", "Anna");
    user.Answers(kSaveQuestion, Answer::No);
    GoTo(Tab::Clients);
    GoTo(Tab::Employees);
    EXPECT_EQ(Text("txtEmployee(1)"), "Ann");

    Fill("txtEmployee(2)", "1 Elm");
    GoTo(Tab::Clients);
    user.Answers(kSaveQuestion, Answer::Yes);
    EXPECT_TRUE(CloseWindow());
    EXPECT_EQ(Stored("SELECT FirstName, Street FROM tblEmployee WHERE EmployeeID = 2"), "Ann|1 Elm");
}

TEST_F(Employees, NewAsksOnlyAboutThePlaceholderAndDeleteTakesTheTimesAlong)
{
    Open(Tab::Employees);
    AgreeToDelete("Billed Times");
    Menu(kDelete);
    EXPECT_EQ(Stored("SELECT EmployeeID FROM tblTime"), "3");

    // With Ann deleted, Default Employee sorts after Baker and is the last record. New asks about
    // its edit here; No drops "Dee", so FirstName stays Null, yet the new employee is still added.
    Menu(kLast);
    Fill("txtEmployee(1)", "Dee");
    user.Answers(kSaveQuestion, Answer::No);
    Menu(kNew);
    EXPECT_EQ(Stored("SELECT LastName, FirstName FROM tblEmployee"),
              "Default Employee|Null; Baker|Bob; New Employee|Null");
}

} // namespace
} // namespace tarn
