// The kinds of value that the settings files hold, each read by one rule, that of the data file's values of
// its kind, so that Options.ini and Timer.ini read one text alike. Each reads a blank text as nothing, which
// the caller takes as its default.
#pragma once

#include "platform/db/Currency.h"
#include "platform/db/DateTime.h"

#include <QString>

#include <optional>

namespace tarn {

// As a Yes/No field reads a value: its names True and False in any case, and else by Value::ToBool, so that
// any number but 0, however small (0.5, 1e-9), and any other word ("yes", "on") is Yes.
std::optional<bool> ReadYesNoSetting(const QString& text);

// An amount, read whole as Currency::FromText reads it: "1e9" is a billion, never 1.
struct NumberSetting {
    std::optional<Currency> amount;
    bool blank = false;
    bool tooLarge = false; // a number all the same, beyond any amount

    // Why it is no amount, for the message that resets it: "was not a number", or else the caller's words for
    // a number beyond its range.
    QString Fault(const QString& beyondRange) const;
};
NumberSetting ReadAmountSetting(const QString& text);
// The amount to the nearest whole number, halves to even, as the data file's whole numbers are read. The
// fault is that of the amount.
struct WholeSetting {
    std::optional<qint64> number;
    NumberSetting read;
};
WholeSetting ReadWholeSetting(const QString& text);
// A key: a whole number without a fraction, as a Long holds it; nothing for any other text.
std::optional<qint64> ReadKeySetting(const QString& text);

// A date with its four-digit year, in the given order of day and month, under any marks between the parts,
// since the region may have changed since it was written; within the years that a file holds.
std::optional<QDate> ReadDateSetting(const QString& text, bool dayFirst);
// A time of day, perhaps with AM or PM, under any mark between hours and minutes.
std::optional<QTime> ReadTimeSetting(const QString& text);

// A setting's text as a message quotes it: a hand-edited one may be of any length.
QString SettingForMessage(const QString& text);

} // namespace tarn
