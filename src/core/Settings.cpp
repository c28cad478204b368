#include "core/Settings.h"

#include "core/BillingCycle.h"
#include "core/ErrorLog.h"
#include "core/Globals.h"
#include "core/libRegistry.h"
#include "platform/desktop/Region.h"

#include <QDir>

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

template <class Choice>
void WriteChoice(const QString& name, Choice choice)
{
    Write(name, QString::number(static_cast<int>(choice)));
}

QString ReadOrStore(const QString& name, const QString& standard)
{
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

const QString kTooLarge = "was too large";
const QString kNoChoice = "was not one of its choices";

QString NoVATPercent()
{
    return QString("was not a percentage from 0 to %1").arg(kMostVATPercent);
}

// The whole text, read as an amount is: "1e9" is a billion, never 1. A missing value is 0. A number that no
// amount can hold is reset as beyond the setting's range, for it is a number all the same.
std::optional<Currency> ReadNumber(const QString& name, QString text, const QString& standard,
                                   const QString& beyondRange)
{
    text = text.trimmed();
    if (text.isEmpty())
        return Currency();
    const auto number = Currency::FromText(text);
    if (!number)
        Reset(name, standard, Currency::IsNonzeroText(text) ? beyondRange : "was not a number");
    return number;
}

// A whole number, halves to the even neighbour: nothing when the setting was reset.
std::optional<qint64> ReadWhole(const QString& name, const QString& text, const QString& standard = "0",
                                const QString& beyondRange = kTooLarge)
{
    const auto number = ReadNumber(name, text, standard, beyondRange);
    if (!number)
        return {};
    return DivideHalfEven(number->Units(), Currency::kScale);
}

template <class Choice>
Choice ReadChoice(const QString& name, Choice last)
{
    const auto number = ReadWhole(name, Read(name), "0", kNoChoice);
    if (number && *number >= 0 && *number <= static_cast<int>(last))
        return static_cast<Choice>(*number);
    if (number)
        Reset(name, "0", kNoChoice);
    return {};
}

// Any whole number but 0 is on; the number is rounded to one first.
bool ReadSwitch(const QString& name, bool standard)
{
    const QString text = standard ? "1" : "0";
    const auto number = ReadWhole(name, ReadOrStore(name, text), text);
    return number ? *number != 0 : standard;
}

// Either decimal mark: the region may have changed since the rate was saved.
Currency ReadVAT()
{
    const auto percent = ReadNumber("VAT", Read("VAT").replace(u',', u'.'), "0", NoVATPercent());
    if (percent && !IsVATPercent(*percent))
        Reset("VAT", "0", NoVATPercent());
    else if (percent && percent->IsZero())
        Write("VAT", "0");
    return percent && IsVATPercent(*percent) ? *percent : Currency();
}

} // namespace

std::optional<qint64> WholeOption(const QString& name)
{
    const QString text = Read(name).trimmed();
    const auto number = text.isEmpty() ? Currency() : Currency::FromText(text);
    if (!number)
        return {};
    return DivideHalfEven(number->Units(), Currency::kScale);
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
    gDatePart1Pad = gDatePart1.repeated(2);
    gDatePart2Pad = gDatePart2.repeated(2);
    gCurrencySymbol = region.currencySymbol;
    gCurrencyMode = region.currencyMode;
}

QString DateMask()
{
    return "##" + gDateSep + "##" + gDateSep + "####";
}

QString TimeMask()
{
    return "##" + gTimeSep + "##";
}

void WriteFirstRunDefaults()
{
    if (!DataDir().isEmpty())
        return;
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
    Write("DataDir", QDir::cleanPath(folder));
}

void LoadSettings()
{
    gRounding = ReadChoice("Rounding", Rounding::Hour);
    gBillingCycle = ReadChoice("Billing", BillingCycle::Monthly);
    gCycleStart = ReadChoice("Cycle", CycleStartCount(gBillingCycle) - 1);
    gAlarmOn = ReadWhole("AlarmOn", Read("AlarmOn")).value_or(0) != 0;
    gManTimesEndRange = ReadChoice("ManTimesEndRange", Daytime::PM);
    gManHoursStartTime = ReadOrStore("ManHoursStartTime", "9" + gTimeSep + "00");
    gManHoursStartRange = ReadChoice("ManHoursStartRange", Daytime::PM);
    gManHoursDefaultToday = ReadWhole("ManHoursDefaultToday", Read("ManHoursDefaultToday")).value_or(0) != 0;
    gVATPercent = ReadVAT();
    gInTray = ReadSwitch("InTray", false);
    gMasks = ReadSwitch("Masks", true);
}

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
