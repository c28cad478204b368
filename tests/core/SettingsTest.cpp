/*
 * Checks how options travel between the settings file, the key functions and the globals:
 * GetRegValue and SetRegValue work on an INI file named after the key, LoadSettings reads it into
 * the globals and SaveSettings writes them back. LoadSettings also repairs the file, as a value it
 * cannot use is replaced by the default and logged. Many tests therefore write the file by hand,
 * load it and look at the globals, the file and the log. A key has to be created before values can
 * be written to it.
 */
#include "core/Settings.h"

#include "core/libRegistry.h"
#include "support/Sandbox.h"

namespace tarn {
namespace {

class Settings : public Sandbox {
protected:
    static QString OptionsFile() { return qEnvironmentVariable("XDG_CONFIG_HOME") + "/Tarnwick/Options.ini"; }

    // The key is created before the file is written, and the file then holds nothing but these
    // lines: other options are missing when LoadSettings reads it.
    static void LoadHandEdited(const QByteArray& lines)
    {
        CreateRegKey(kOptionsKey);
        WriteFile(OptionsFile(), "[General]\n" + lines);
        LoadSettings();
    }

    // Gives the file's entries as one line, parted by single blanks, since simplified() turns line
    // breaks into blanks.
    static QString Stored()
    {
        return QString::fromUtf8(ReadFile(OptionsFile())).remove("[General]").simplified();
    }
};

TEST_F(Settings, WritingNeverCreatesAKeyAndCreatingKeepsItsValues)
{
    // The key does not exist yet, so this value is dropped without an error.
    SetRegValue(kOptionsKey, "Name", "lost");
    CreateRegKey(kOptionsKey);
    EXPECT_EQ(GetRegValue(kOptionsKey, "Name"), "");
    SetRegValue(kOptionsKey, "Name", "kept");
    CreateRegKey(kOptionsKey);
    EXPECT_EQ(Stored(), "Name=kept");
}

TEST_F(Settings, AnyTextReadsBackFromTheFileAsWritten)
{
    CreateRegKey(kOptionsKey);
    int copies = 0;
    // These are texts that an INI file could change: commas that make a list, quotes, backslashes,
    // line breaks that look like a section, and texts that begin with @, which Qt uses to mark its
    // own types.
    for (const QString text :
         {"a, b,", " \"quoted\" ; \\n ", "one\r\n[two]\n", "@Invalid()", "@@", "Zoë 日本 🙂", ""}) {
        SetRegValue(kOptionsKey, "Text", text);
        // A copy under a new name cannot be answered from Qt's cache.
        const QString copy = QString::number(++copies);
        QFile::copy(OptionsFile(), OptionsFile().replace("Options", copy));
        EXPECT_EQ(GetRegValue(R"(Software\Tarnwick\)" + copy, "Text"), text);
    }
}

TEST_F(Settings, AFirstStartStoresTheDefaultsAndALaterOneKeepsThem)
{
    UseRegion("fi_FI");
    WriteFirstRunDefaults();
    LoadSettings();
    // Under Finnish settings the start time is stored with a dot.
    EXPECT_EQ(Stored(), "AlarmOn=0 Billing=0 Cycle=0 DataDir=" + Folder() +
                            " InTray=0 ManHoursStartTime=9.00 Masks=1 Rounding=0 VAT=0");

    SetDataDir("/srv/firm/");
    // Now that another folder is stored, this must leave it alone.
    WriteFirstRunDefaults();
    EXPECT_EQ(DataDir(), "/srv/firm");
}

TEST_F(Settings, EveryOptionIsLoadedAndSavedUnderItsName)
{
    const QByteArray options =
        "AlarmOn=1 Billing=3 Cycle=2 InTray=1 ManHoursDefaultToday=1 ManHoursStartRange=1 "
        "ManHoursStartTime=8:30 ManTimesEndRange=1 Masks=0 Rounding=1 VAT=8.875";
    LoadHandEdited(QByteArray(options).replace(' ', '\n'));
    EXPECT_EQ(gBillingCycle, BillingCycle::Monthly);
    EXPECT_EQ(gRounding, Rounding::QuarterHour);

    // With the file gone, what Stored() returns has been written by SaveSettings from the globals.
    QFile::remove(OptionsFile());
    SaveSettings();
    EXPECT_EQ(Stored(), QString(options));
}

TEST_F(Settings, VATKeepsItsFractionUnderEitherMark)
{
    UseRegion("de_DE");
    gVATPercent = Amount("7.5");
    SaveSettings();
    EXPECT_EQ(GetRegValue(kOptionsKey, "VAT"), "7,5");
    for (const char* region : {"de_DE", "en_US"}) {
        UseRegion(region);
        // Unquoted, Qt reads 7,5 as a list of two texts, which has to be joined again before it is
        // a number.
        for (const char* line : {"VAT=\"7,5\"", "VAT=7,5", "VAT=7.5"}) {
            LoadHandEdited(line);
            EXPECT_EQ(gVATPercent, Amount("7.5")) << region << ' ' << line;
        }
    }
}

TEST_F(Settings, HandEditedValuesStayInRange)
{
    // Three values are reset: Rounding is no number, Cycle 5 is out of range for Billing=2, and -1
    // is no half of the day. InTray=10 and Masks=yes both count as Yes.
    LoadHandEdited("Rounding=2.5 hours\nBilling=2\nCycle=5\nInTray=10\nMasks=yes\nManTimesEndRange=-1\n");
    EXPECT_EQ(gRounding, Rounding::Minute);
    EXPECT_EQ(gCycleStart, 0);
    EXPECT_TRUE(gInTray);
    EXPECT_TRUE(gMasks);
    EXPECT_EQ(gManTimesEndRange, Daytime::AM);
    EXPECT_EQ(TakeLog().count("setting was"), 3);

    LoadHandEdited("Rounding=2.5\nBilling=99999999999999999999\nVAT=high\n");
    // 2.5 is a tie and goes to the even 2.
    EXPECT_EQ(gRounding, Rounding::HalfHour);
    EXPECT_EQ(gBillingCycle, BillingCycle::Weekly);
    EXPECT_TRUE(TakeLog().contains("VAT"));
}

// Each is read whole, as an amount is: what is no number, or none of the setting's, goes back to its
// default in the file with a line in the log, and is never read as some other number.
TEST_F(Settings, ASettingThatCannotBeUsedIsResetWithAMessageAndNeverReadAsAnotherNumber)
{
    // A usable value stays in the file as it was typed, even if it is rounded on loading: -0.4 is
    // read as 0 but remains -0.4. A number out of range and a text that is no number get different
    // messages.
    const struct {
        const char* line;
        const char* stored; // afterwards; the line's own text when it was used
        const char* message;
    } cases[] = {
        {"VAT=1e9", "0", "VAT setting was not a percentage from 0 to 100"},
        {"VAT=1.75e1", "1.75e1", ""},
        {"VAT=-5", "0", "VAT setting was not a percentage"},
        {"VAT=nan", "0", "VAT setting was not a number"},
        {"VAT=1e20", "0", "VAT setting was not a percentage from 0 to 100"},
        {"Billing=99999999999999999999", "0", "Billing setting was not one of its choices"},
        {"Rounding=-1e300", "0", "Rounding setting was not one of its choices"},
        {"VAT=7.5%", "0", "VAT setting was not a number"},
        {"Rounding=1e9", "0", "Rounding setting was not one of its choices"},
        {"Rounding=3e0", "3e0", ""},
        {"Billing=2x", "0", "Billing setting was not a number"},
        {"Cycle=-0.4", "-0.4", ""},
        {"AlarmOn=1e-9", "1e-9", ""},
        {"ManHoursStartRange=2", "0", "ManHoursStartRange setting was not one of its choices"},
        {"ManHoursStartTime=25:99", "9:00", "ManHoursStartTime setting was not a time of day"},
        {"Masks=0e5", "0e5", ""},
        {"ManHoursStartTime=abc", "9:00", "ManHoursStartTime setting was not a time of day"},
        {"ManHoursStartTime=8.30", "8.30", ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.line);
        LoadHandEdited(row.line);
        const QString name = QString(row.line).section(u'=', 0, 0);
        EXPECT_EQ(GetRegValue(kOptionsKey, name), row.stored);
        const QString log = TakeLog();
        EXPECT_EQ(log.count("setting was"), *row.message ? 1 : 0) << log.toStdString();
        // Every text contains the empty one, so for accepted values only the count above tells.
        EXPECT_TRUE(log.contains(row.message)) << log.toStdString();
    }
    LoadHandEdited("VAT=1.75e1\nRounding=3e0\nAlarmOn=1e-9\nMasks=0e5\nManHoursStartTime=8.30\n");
    EXPECT_EQ(gVATPercent, Amount("17.5"));
    EXPECT_EQ(gRounding, Rounding::Hour);
    EXPECT_TRUE(gAlarmOn);
    EXPECT_FALSE(gMasks);
    EXPECT_EQ(gManHoursStartTime, "8:30");
}

// A Yes/No option is read as a Yes/No field of the data file reads a value, so none is ever reset: its names
// in any case, any number but 0 and any other word are Yes. A blank one is its default.
TEST_F(Settings, EveryYesNoOptionReadsATextAsTheDataFileDoes)
{
    const std::pair<const char*, bool> cases[] = {
        {"1", true},     {"0", false},   {"0.5", true},    {"1e-9", true}, {"-1e300", true},
        {"-0.0", false}, {"0e5", false}, {"yes", true},    {"no", true},   {"on", true},
        {"1.5x", true},  {"True", true}, {"FALSE", false}, {" 0 ", false}, {"10", true},
    };
    // The same text goes to four options at once, and they have to agree.
    for (const auto& [text, yes] : cases) {
        QByteArray lines;
        for (const char* name : {"AlarmOn", "ManHoursDefaultToday", "InTray", "Masks"})
            lines += QByteArray(name) + '=' + text + '\n';
        LoadHandEdited(lines);
        EXPECT_EQ(QList<bool>({gAlarmOn, gManHoursDefaultToday, gInTray, gMasks}), QList<bool>(4, yes))
            << text;
        // Accepted texts are not rewritten as 0 or 1.
        EXPECT_TRUE(Stored().contains(QString("InTray=") + QString(text).trimmed())) << text;
    }
    EXPECT_EQ(TakeLog(), "");
    LoadHandEdited("InTray=\nMasks=\n");
    EXPECT_FALSE(gInTray);
    EXPECT_TRUE(gMasks);
    // Loading fills in the two blank options and also writes VAT and ManHoursStartTime, which the
    // file lacked.
    EXPECT_EQ(Stored(), "InTray=0 ManHoursStartTime=9:00 Masks=1 VAT=0");
}

// The start of a By Hours entry is a time on the 12-hour clock beside its AM or PM, perhaps written under
// another region's separator; what is none is reset, so that a By Hours entry can be saved.
TEST_F(Settings, TheStartTimeOfHoursIsATimeOfDayOrIsReset)
{
    // The hour is put on the 12-hour clock, so 0:45 becomes 12:45. 13:00 is taken only beside
    // ManHoursStartRange=1, where it becomes 1:00; alone it is reset.
    const struct {
        const char* lines;
        const char* loaded; // "" when reset
    } cases[] = {
        {"ManHoursStartTime=8:30", "8:30"},
        {"ManHoursStartTime=8.30", "8:30"},
        {"ManHoursStartTime= 12:05 ", "12:05"},
        {"ManHoursStartTime=1:00\nManHoursStartRange=1", "1:00"},
        {"ManHoursStartTime=13:00\nManHoursStartRange=1", "1:00"},
        {"ManHoursStartTime=13:00", ""},
        {"ManHoursStartTime=25:99", ""},
        {"ManHoursStartTime=9:60", ""},
        {"ManHoursStartTime=9", "9:00"},
        {"ManHoursStartTime=0:45", "12:45"},
        {"ManHoursStartTime=abc", ""},
        {"ManHoursStartTime=9:00 PM", ""},
    };
    for (const auto& [lines, loaded] : cases) {
        LoadHandEdited(lines);
        const QString log = TakeLog();
        // A plain 9 and a reset value both load as 9:00, so the log has to tell them apart.
        EXPECT_EQ(gManHoursStartTime, *loaded ? loaded : "9:00") << lines;
        EXPECT_EQ(
            log.contains("The ManHoursStartTime setting was not a time of day and has been set to 9:00."),
            !*loaded)
            << lines;
    }
}

TEST_F(Settings, RegionalValuesGiveTheMasksAndTheDateOrder)
{
    UseRegion("de_DE");
    EXPECT_EQ(DateMask() + ' ' + TimeMask(), "##.##.#### ##:##");
    // German dates put the day first, so the first part is d and the second m.
    EXPECT_EQ(QStringList({gDatePart1, gDatePart1Pad, gDatePart2, gDatePart2Pad}).join(' '), "d dd m mm");
}

} // namespace
} // namespace tarn
