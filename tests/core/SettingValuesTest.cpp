#include "core/SettingValues.h"

#include "support/Sandbox.h"

namespace tarn {
namespace {

using SettingValues = Sandbox;

// A date or a time in a settings file may have been written under another region's marks, and is read in the
// order that it was written in.
TEST_F(SettingValues, DatesAndTimesAreReadUnderAnyRegionsMarks)
{
    UseRegion("en_US");
    const struct {
        const char* text;
        bool dayFirst;
        const char* date; // "" for none
    } dates[] = {
        {"03/04/2027", false, "2027-03-04"},
        {"03.04.2027", true, "2027-04-03"},
        {"03-04-2027", true, "2027-04-03"},
        {" 3/4/2027 ", false, "2027-03-04"},
        {"31/12/9999", true, "9999-12-31"},
        {"13/13/2027", false, ""},
        {"03/04/99999", false, ""},
        {"03/04", false, ""},
        {"03/04/2027 10:00", false, ""},
        {"abc", false, ""},
        {"", false, ""},
    };
    for (const auto& [text, dayFirst, date] : dates)
        EXPECT_EQ(ReadDateSetting(text, dayFirst), *date ? std::optional(At(date).Date()) : std::nullopt)
            << text;

    const std::pair<const char*, const char*> times[] = {
        {"9:05 AM", "09:05"},  {"9.05 PM", "21:05"}, {"14:05", "14:05"},
        {"12:00 AM", "00:00"}, {"25:99", ""},        {"9:60 AM", ""},
        {"13:00 AM", ""},      {"abc", ""},          {"", ""},
    };
    for (const auto& [text, time] : times)
        EXPECT_EQ(ReadTimeSetting(text),
                  *time ? std::optional(QTime::fromString(time, "hh:mm")) : std::nullopt)
            << text;
}

// The same amount rule as the data file's: read whole, and a number too large for any amount is told apart
// from a word.
TEST_F(SettingValues, NumbersAreReadWholeAsAmounts)
{
    const struct {
        const char* text;
        std::optional<qint64> whole;
        bool tooLarge;
    } cases[] = {
        {"2.5", 2, false}, {"3.5", 4, false},   {"1e3", 1000, false}, {"-0.4", 0, false},
        {"2x", {}, false}, {"1e300", {}, true}, {"nan", {}, false},   {" 7 ", 7, false},
    };
    for (const auto& [text, whole, tooLarge] : cases) {
        const WholeSetting read = ReadWholeSetting(text);
        EXPECT_EQ(read.number, whole) << text;
        EXPECT_EQ(read.read.tooLarge, tooLarge) << text;
    }
    EXPECT_TRUE(ReadWholeSetting(" ").read.blank);
}

} // namespace
} // namespace tarn
