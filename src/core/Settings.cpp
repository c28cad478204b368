#include "core/Settings.h"

#include "core/BillingCycle.h"
#include "core/ErrorLog.h"
#include "core/Globals.h"
#include "core/libRegistry.h"
#include "platform/desktop/Region.h"

#include <QDir>
#include <QRegularExpression>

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

std::optional<Currency> LeadingNumber(QString text)
{
    static const QRegularExpression kNumber(R"(^[-+]?[0-9]*\.?[0-9]*)");
    return Currency::FromText(kNumber.match(text.remove(u' ')).captured());
}

qint64 ReadWhole(const QString& name)
{
    return DivideHalfEven(LeadingNumber(Read(name)).value_or(Currency()).Units(), Currency::kScale);
}

// A hand-edited number beyond the choices counts as the first.
template <class Choice>
Choice ReadChoice(const QString& name, Choice last)
{
    const qint64 number = ReadWhole(name);
    return static_cast<Choice>(number >= 0 && number <= static_cast<int>(last) ? number : 0);
}

// Only the first character counts.
bool ReadSwitch(const QString& name, bool standard)
{
    const int digit = ReadOrStore(name, standard ? "1" : "0").front().digitValue();
    return digit < 0 ? standard : digit != 0;
}

// Either decimal mark: the region may have changed since the rate was saved.
Currency ReadVAT()
{
    QString text = Read("VAT").trimmed();
    const auto percent = LeadingNumber(text.replace(u',', u'.'));
    if (percent && !percent->IsZero() && IsVATPercent(*percent))
        return *percent;
    Write("VAT", "0");
    if (percent && !IsVATPercent(*percent))
        LogError(Error::InvalidValue,
                 QString("The VAT setting was not a percentage from 0 to %1 and has been set to 0.")
                     .arg(kMostVATPercent),
                 kLibrarySource);
    else if (!percent && !text.isEmpty())
        LogError(Error::TypeMismatch, "The VAT setting was not a number and has been set to 0.",
                 kLibrarySource);
    return {};
}

} // namespace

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
    gAlarmOn = ReadWhole("AlarmOn") != 0;
    gManTimesEndRange = ReadChoice("ManTimesEndRange", Daytime::PM);
    gManHoursStartTime = ReadOrStore("ManHoursStartTime", "9" + gTimeSep + "00");
    gManHoursStartRange = ReadChoice("ManHoursStartRange", Daytime::PM);
    gManHoursDefaultToday = ReadWhole("ManHoursDefaultToday") != 0;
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
