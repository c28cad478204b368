#include "core/Settings.h"

#include "core/libRegistry.h"
#include "support/Sandbox.h"

namespace tarn {
namespace {

class Settings : public Sandbox {
protected:
    static QString OptionsFile() { return qEnvironmentVariable("XDG_CONFIG_HOME") + "/Tarnwick/Options.ini"; }

    static void LoadHandEdited(const QByteArray& lines)
    {
        CreateRegKey(kOptionsKey);
        WriteFile(OptionsFile(), "[General]\n" + lines);
        LoadSettings();
    }

    static QString Stored()
    {
        return QString::fromUtf8(ReadFile(OptionsFile())).remove("[General]").simplified();
    }
};

TEST_F(Settings, WritingNeverCreatesAKeyAndCreatingKeepsItsValues)
{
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
    EXPECT_EQ(Stored(), "AlarmOn=0 Billing=0 Cycle=0 DataDir=" + Folder() +
                            " InTray=0 ManHoursStartTime=9.00 Masks=1 Rounding=0 VAT=0");

    SetDataDir("/srv/firm/");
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
        for (const char* line : {"VAT=\"7,5\"", "VAT=7,5", "VAT=7.5"}) {
            LoadHandEdited(line);
            EXPECT_EQ(gVATPercent, Amount("7.5")) << region << ' ' << line;
        }
    }
}

TEST_F(Settings, HandEditedValuesStayInRange)
{
    LoadHandEdited("Rounding=2.5 hours\nBilling=2\nCycle=5\nInTray=10\nMasks=yes\nManTimesEndRange=-1\n");
    EXPECT_EQ(gRounding, Rounding::HalfHour);
    EXPECT_EQ(gCycleStart, 0);
    EXPECT_TRUE(gInTray);
    EXPECT_TRUE(gMasks);
    EXPECT_EQ(gManTimesEndRange, Daytime::AM);

    LoadHandEdited("Rounding=3.5\nBilling=99999999999999999999\nVAT=high\n");
    EXPECT_EQ(gRounding, Rounding::Minute);
    EXPECT_EQ(gBillingCycle, BillingCycle::Weekly);
    EXPECT_TRUE(TakeLog().contains("VAT"));
}

TEST_F(Settings, RegionalValuesGiveTheMasksAndTheDateOrder)
{
    UseRegion("de_DE");
    EXPECT_EQ(DateMask() + ' ' + TimeMask(), "##.##.#### ##:##");
    EXPECT_EQ(QStringList({gDatePart1, gDatePart1Pad, gDatePart2, gDatePart2Pad}).join(' '), "d dd m mm");
}

} // namespace
} // namespace tarn
