// A test's own world: an empty working folder, empty settings, fresh process-wide values, the US region,
// and a scripted clock and desktop. An error that is logged fails the test, unless the test takes the log.
#pragma once

#include "core/Globals.h"
#include "support/Files.h"
#include "support/Makers.h"
#include "support/Printers.h"
#include "support/ScriptedClock.h"
#include "support/ScriptedDesktop.h"

#include <QTemporaryDir>

namespace tarn {

class Sandbox : public testing::Test {
public:
    // The current directory, without a closing "/".
    QString Folder() const;
    // Moves the data file into a folder of its own, "shared", and makes that the data location, so that a
    // Reader can withhold the folder; returns the folder.
    QString MoveDataFileToShared() const;
    // Such as "de_DE".
    void UseRegion(const char* localeName);
    // Money by the second, as LC_MONETARY may set it apart.
    void UseRegion(const char* localeName, const char* moneyLocaleName);
    // The VAT option as Options leaves it, for the C++ rule and the stored queries alike.
    static void ChargeVat(const char* percent);

    QString LogText() const;
    // Returns the log's text and removes the file.
    QString TakeLog();

    ScriptedClock clock{At("2026-12-16 10:00:00")}; // a Wednesday
    ScriptedDesktop desktop;

protected:
    Sandbox();
    ~Sandbox() override;

    void TearDown() override;

private:
    QTemporaryDir mFolder;
    QTemporaryDir mSettings;
    QString mFormerFolder;
    QByteArray mFormerSettings;
};

} // namespace tarn
