/*
 * Moves the options between their store under kOptionsKey and the process-wide values. On loading,
 * each text is read by the rules of SettingValues and checked against its range; one that fails is
 * replaced by its default in the store and reported through LogError, so loading goes on with
 * usable values. LoadIntlSettings has to run before LoadSettings, because the start time is built
 * with gTimeSep. Saving writes the same names in forms that the loading reads back.
 */
#include "core/Settings.h"

#include "core/BillingCycle.h"
#include "core/ErrorLog.h"
#include "core/Globals.h"
#include "core/SettingValues.h"
#include "core/libRegistry.h"
#include "platform/db/FileToRead.h"
#include "platform/desktop/Region.h"

#include <QDir>
#include <QFile>

namespace tarn {
namespace {

QString Read(const QString& name)
{
    return GetRegValue(kOptionsKey, name);
}

void Write(const QString& name, const QString& text)
{
    SetRegValue(kOptionsKey, name, text);
}

// Stores an enum, a switch or a plain int as its number: Rounding::Hour as "3", true as "1".
// ReadChoice casts the number back, so reordering an enum would change the meaning of options
// already saved.
template <class Choice>
void WriteChoice(const QString& name, Choice choice)
{
    Write(name, QString::number(static_cast<int>(choice)));
}

QString ReadOrStore(const QString& name, const QString& standard)
{
    // An empty text counts as missing, so a setting that was stored empty also receives the
    // default.
    QString text = Read(name);
    if (!text.isEmpty())
        return text;
    Write(name, standard);
    return standard;
}

// A setting that cannot be used goes back to its default, in the file too, and the user is told once.
void Reset(const QString& name, const QString& standard, const QString& reason)
{
    Write(name, standard);
    LogError(Error::BadSetting,
             QString("The %1 setting %2 and has been set to %3.").arg(name, reason, standard),
             kLibrarySource);
}

const QString kNoChoice = "was not one of its choices";

QString NoVATPercent()
{
    return QString("was not a percentage from 0 to %1").arg(kMostVATPercent);
}

// A missing value is 0. A number that no amount can hold is reset as beyond the setting's range, for it is
// a number all the same.
std::optional<Currency> ReadNumber(const QString& name, const QString& text, const QString& standard,
                                   const QString& beyondRange)
{
    const NumberSetting number = ReadAmountSetting(text);
    if (number.blank)
        return Currency();
    // After a reset the result is empty rather than 0, so the caller can tell a setting already
    // reported from one that is merely missing.
    if (!number.amount)
        Reset(name, standard, number.Fault(beyondRange));
    return number.amount;
}

// A whole number, halves to the even neighbour: nothing when the setting was reset.
std::optional<qint64> ReadWhole(const QString& name, const QString& text, const QString& standard,
                                const QString& beyondRange)
{
    const WholeSetting whole = ReadWholeSetting(text);
    if (whole.read.blank)
        return 0;
    if (!whole.number)
        Reset(name, standard, whole.read.Fault(beyondRange));
    return whole.number;
}

// The choices run from 0 to `last`. For Rounding, "2.5" reads as 2 and gives HalfHour, while "7"
// is reset to 0.
template <class Choice>
Choice ReadChoice(const QString& name, Choice last)
{
    const auto number = ReadWhole(name, Read(name), "0", kNoChoice);
    if (number && *number >= 0 && *number <= static_cast<int>(last))
        return static_cast<Choice>(*number);
    // A text that was no number has already been reset by ReadWhole; without this test the user
    // would be told twice.
    if (number)
        Reset(name, "0", kNoChoice);
    return {};
}

// Every text is Yes or No, as in a Yes/No field. A missing value is the default, stored when asked.
bool ReadSwitch(const QString& name, bool standard, bool store)
{
    const QString text = standard ? "1" : "0";
    // When `store` is false, a missing setting stays missing in the file and value_or supplies the
    // default.
    return ReadYesNoSetting(store ? ReadOrStore(name, text) : Read(name)).value_or(standard);
}

// On the 12-hour clock, beside its AM or PM; held under this region's time separator.
QString ReadStartTime(Daytime daytime)
{
    const QString standard = "9" + gTimeSep + "00";
    const QString text = ReadOrStore("ManHoursStartTime", standard);
    // The stored text has no AM or PM of its own, so the half of the day is added before it is
    // read: "9:00" with PM is read as 21:00 and goes back to "9:00" below.
    const auto time = ReadTimeSetting(text + (daytime == Daytime::AM ? " AM" : " PM"));
    if (!time) {
        Reset("ManHoursStartTime", standard, "was not a time of day");
        return standard;
    }
    // The hours 0 and 12 both leave 0 here and are shown as 12; five past midnight becomes "12:05"
    // under a colon.
    const int hour = time->hour() % 12;
    return QString::number(hour == 0 ? 12 : hour) + gTimeSep +
           QString::number(time->minute()).rightJustified(2, u'0');
}

// Either decimal mark: the region may have changed since the rate was saved.
Currency ReadVAT()
{
    const auto percent = ReadNumber("VAT", Read("VAT").replace(u',', u'.'), "0", NoVATPercent());
    // An empty percent was already reset by ReadNumber and is passed over here. A number out of
    // range, such as 150, is reset now, and a zero is written back so that a missing setting
    // becomes "0" in the file.
    if (percent && !IsVATPercent(*percent))
        Reset("VAT", "0", NoVATPercent());
    else if (percent && percent->IsZero())
        Write("VAT", "0");
    // The range is tested again because `percent` still holds the refused number after a reset.
    return percent && IsVATPercent(*percent) ? *percent : Currency();
}

} // namespace

// A missing option gives 0, as in loading, but an unusable one is neither reset nor reported here.
std::optional<qint64> WholeOption(const QString& name)
{
    const WholeSetting whole = ReadWholeSetting(Read(name));
    return whole.read.blank ? 0 : whole.number;
}

bool IsVATPercent(Currency percent)
{
    return percent >= Currency() && percent <= Currency::FromInt(kMostVATPercent);
}

void LoadIntlSettings()
{
    const Region& region = CurrentRegion();
    gDateSep = region.dateSep;
    gTimeSep = region.timeSep;
    gDatePart1 = region.dayFirst ? "d" : "m";
    gDatePart2 = region.dayFirst ? "m" : "d";
    // Doubling the letter gives the padded form, so a region with the day first has "d" and "dd",
    // then "m" and "mm".
    gDatePart1Pad = gDatePart1.repeated(2);
    gDatePart2Pad = gDatePart2.repeated(2);
    gCurrencySymbol = region.currencySymbol;
    gCurrencyMode = region.currencyMode;
}

QString DateMask()
{
    // With "/" as the separator this gives "##/##/####". The separator comes from
    // LoadIntlSettings, which must have run before.
    return "##" + gDateSep + "##" + gDateSep + "####";
}

QString TimeMask()
{
    return "##" + gTimeSep + "##";
}

void TellUnreadableOptions()
{
    QFile file(RegKeyFile(kOptionsKey));
    const std::optional<Error> problem = OpenToRead(file);
    // A file that does not exist is no problem to report: the options then simply have their
    // defaults.
    if (!problem || problem->Number() == Error::FileNotFound)
        return;
    LogError(Error::BadSetting,
             QString("The options in '%1' cannot be used.\r%2\rTarnwick starts with its default options.")
                 .arg(file.fileName(), problem->Description()),
             kLibrarySource);
}

void WriteFirstRunDefaults()
{
    // A stored data folder marks a later start, so existing options are never overwritten here.
    if (!DataDir().isEmpty())
        return;
    // Goes first because it also creates the key that the writes after it use.
    SetDataDir(QDir::currentPath());
    for (const char* name : {"Rounding", "Billing", "Cycle", "AlarmOn"})
        Write(name, "0");
}

QString DataDir()
{
    return Read("DataDir");
}

void SetDataDir(const QString& folder)
{
    CreateRegKey(kOptionsKey);
    // The path is stored without redundant parts, so "C:/Data/../Jobs/" becomes "C:/Jobs". An
    // empty folder would make the next start count as a first one.
    Write("DataDir", QDir::cleanPath(folder));
}

void LoadSettings()
{
    gRounding = ReadChoice("Rounding", Rounding::Hour);
    gBillingCycle = ReadChoice("Billing", BillingCycle::Monthly);
    // The number of valid choices depends on the billing cycle, so gBillingCycle must be loaded
    // before this line. Read the other way round, a valid start could be reset against the range
    // of another cycle.
    gCycleStart = ReadChoice("Cycle", CycleStartCount(gBillingCycle) - 1);
    gAlarmOn = ReadSwitch("AlarmOn", false, false);
    gManTimesEndRange = ReadChoice("ManTimesEndRange", Daytime::PM);
    gManHoursStartRange = ReadChoice("ManHoursStartRange", Daytime::PM);
    // Needs gManHoursStartRange from the line before, since the stored time does not say which
    // half of the day it means.
    gManHoursStartTime = ReadStartTime(gManHoursStartRange);
    gManHoursDefaultToday = ReadSwitch("ManHoursDefaultToday", false, false);
    gVATPercent = ReadVAT();
    // This switch and the next are stored when missing, unlike the other switches, so both appear
    // in the file after the first load.
    gInTray = ReadSwitch("InTray", false, true);
    gMasks = ReadSwitch("Masks", true, true);
}

// Writes the process-wide values as they stand, without checking them; a value out of range would
// be reset and reported at the next load. An option added here needs its counterpart in
// LoadSettings under the same name.
void SaveSettings()
{
    CreateRegKey(kOptionsKey);
    WriteChoice("Rounding", gRounding);
    WriteChoice("Billing", gBillingCycle);
    WriteChoice("Cycle", gCycleStart);
    WriteChoice("AlarmOn", gAlarmOn);
    WriteChoice("ManTimesEndRange", gManTimesEndRange);
    Write("ManHoursStartTime", gManHoursStartTime.trimmed());
    WriteChoice("ManHoursStartRange", gManHoursStartRange);
    WriteChoice("ManHoursDefaultToday", gManHoursDefaultToday);
    Write("VAT", FormatNumber(gVATPercent));
    WriteChoice("InTray", gInTray);
    WriteChoice("Masks", gMasks);
}

} // namespace tarn
