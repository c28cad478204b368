// The process-wide values, grouped by who writes them.
#pragma once

#include "platform/db/Currency.h"

#include <QString>

namespace tarn {

inline const QString kAppTitle = "Tarnwick 2000";
inline const QString kDatabaseName = "tarn.trd";
inline const QString kTemplateName = "tarn.bak";
inline const QString kWorkDatabaseName = "tntemp.mdb";

// Start-up
inline QString gAppPath; // the working folder, ending in "/"
inline QString gDatabasePath;
inline bool gMultiInstance = false;
inline bool gUpgradeFailed = false;
inline bool gExitRequested = false;

// Regional settings, read once by LoadIntlSettings
inline QString gDateSep;
inline QString gTimeSep;
inline QString gDatePart1;
inline QString gDatePart1Pad;
inline QString gDatePart2;
inline QString gDatePart2Pad;
inline QString gCurrencySymbol;
inline int gCurrencyMode = 0;

// Settings, read at start and changed by the Options dialog
enum class Rounding { Minute, QuarterHour, HalfHour, Hour };
enum class BillingCycle { Weekly, Fortnight, TwiceMonthly, Monthly };
enum class Daytime { AM, PM };

inline Rounding gRounding = Rounding::Minute;
inline BillingCycle gBillingCycle = BillingCycle::Weekly;
inline int gCycleStart = 0; // the choice in the list that belongs to the billing cycle
inline bool gAlarmOn = false;
inline Daytime gManTimesEndRange = Daytime::AM;
inline QString gManHoursStartTime;
inline Daytime gManHoursStartRange = Daytime::AM;
inline bool gManHoursDefaultToday = false;
inline bool gMasks = true;
inline bool gInTray = false;
inline Currency gVATPercent;

// Protection, read at start and changed by the Security dialog
inline QString gPassword; // the stored form
inline bool gEditTimes = false;
inline bool gViewTimes = false;
inline bool gEditClients = false;
inline bool gViewClients = false;
inline bool gEditEmployees = false;
inline bool gViewEmployees = false;
inline bool gEditBilling = false;
inline bool gViewBilling = false;
inline bool gPasswordGiven = false;

// Timing
inline bool gTiming = false;
inline bool gRestoringTimer = false;

// Records
inline bool gExplicitSave = false;
inline QString gLastFind;

// Alarms
inline bool gAlarmLoaded = false;

} // namespace tarn
