/*
 * Checks the shared helpers that trim text, name the workstation, find shipped files and end day
 * numbers.
 */
#include "core/libTarnwick.h"

#include "support/Sandbox.h"

#include <QCoreApplication>

namespace tarn {
namespace {

using SharedProcedures = Sandbox;

TEST_F(SharedProcedures, DropRightRefusesToCutMoreThanThereIs)
{
    EXPECT_EQ(DropRight("tarn.trd", 3), "tarn.");
    EXPECT_EQ(DropRight("abc", 3), "");
    EXPECT_THROW(DropRight("abc", 4), Error);
}

TEST_F(SharedProcedures, TheWorkstationsNameFitsItsFieldAndIsNeverEmpty)
{
    desktop.computerName = "accounts-department-second-floor";
    // The field takes 20 characters, so the cut falls right behind the second hyphen.
    EXPECT_EQ(GetWorkstation(), "accounts-department-");
    desktop.computerName = "";
    EXPECT_EQ(GetWorkstation(), "Unknown");
}

TEST_F(SharedProcedures, AFileInTheWorkingFolderGoesBeforeTheShippedOne)
{
    EXPECT_EQ(ShippedFile("Ding.wav"), QCoreApplication::applicationDirPath() + "/Ding.wav");
    // An empty file will do, as its presence alone decides.
    WriteFile("Ding.wav", "");
    EXPECT_EQ(ShippedFile("Ding.wav"), Folder() + "/Ding.wav");
}

TEST_F(SharedProcedures, DaysTakeTheirOrdinalEndings)
{
    // The text carries its own answer: "11th" is split into 11 and "th".
    for (const QString day :
         {"1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st", "22nd", "23rd", "30th", "31st"})
        EXPECT_EQ(DaySuffix(day.chopped(2).toInt()), day.right(2));
}

} // namespace
} // namespace tarn
