// The options and the regional settings, from where they are kept into the process-wide values.
#pragma once

#include "platform/db/Currency.h"

#include <QString>

namespace tarn {

inline const QString kOptionsKey = R"(Software\Tarnwick\Options)";

// Takes the regional values from the region in use.
void LoadIntlSettings();
QString DateMask();
QString TimeMask();

// An options file that lies there but cannot be read would pass for one without options: at the start the
// user is told why the defaults are used, with the file and the reason.
void TellUnreadableOptions();
// On a first start: makes the key, with the working folder as data folder.
void WriteFirstRunDefaults();
QString DataDir();
void SetDataDir(const QString& folder);

// A rate of VAT is a percentage from 0 to 100; more would only overflow the invoices' sums.
inline constexpr int kMostVATPercent = 100;
bool IsVATPercent(Currency percent);

// A whole-number option read as the loading reads it, halves to even; nothing when it is no number.
std::optional<qint64> WholeOption(const QString& name);

// Every option but the data folder.
void LoadSettings();
void SaveSettings();

} // namespace tarn
