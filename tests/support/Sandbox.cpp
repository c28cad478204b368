/*
 * Gives a test its starting state and puts the process back afterwards. The constructor resets the
 * globals, then points the settings, working folder, paths and region at the sandbox's own. The
 * destructor resets the globals again and returns to the former folder and settings location,
 * which were noted before the change.
 */
#include "support/Sandbox.h"

#include "core/ErrorLog.h"
#include "core/Money.h"
#include "core/Settings.h"
#include "platform/desktop/Region.h"

#include <QDir>

namespace tarn {
namespace {

// Returns a function that gives the values back what they hold now.
template <class... Types>
auto Remember(Types&... values)
{
    // Holds references to the variables beside copies of their values, so the variables must
    // outlive the function. The copies stay intact, and it can be called repeatedly.
    return [&values..., ... saved = values] { ((values = saved), ...); };
}

// The paths and the regional values are set anew by every sandbox.
void ResetGlobals()
{
    // Being static, this records the values once, when the first sandbox is made, and later calls
    // return to those. A new global that tests can change must be added to the list, or it leaks
    // into the next test.
    static const auto restore =
        Remember(gMultiInstance, gUpgradeFailed, gExitRequested, gRounding, gBillingCycle, gCycleStart,
                 gAlarmOn, gManTimesEndRange, gManHoursStartTime, gManHoursStartRange, gManHoursDefaultToday,
                 gMasks, gInTray, gVATPercent, gPassword, gEditTimes, gViewTimes, gEditClients, gViewClients,
                 gEditEmployees, gViewEmployees, gEditBilling, gViewBilling, gPasswordGiven, gTiming,
                 gRestoringTimer, gExplicitSave, gLastFind, gAlarmLoaded, gErrorNotifier);
    restore();
}

} // namespace

Sandbox::Sandbox() : mFormerFolder(QDir::currentPath()), mFormerSettings(qgetenv("XDG_CONFIG_HOME"))
{
    ResetGlobals();
    ServeVatToStatements();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(mSettings.path()));
    QDir::setCurrent(Folder());
    gAppPath = Folder() + u'/';
    gDatabasePath = gAppPath + kDatabaseName;
    UseRegion("en_US");
}

Sandbox::~Sandbox()
{
    ResetGlobals();
    UseRegion("en_US");
    // Leaves the temporary folder before the members' destructors remove it.
    QDir::setCurrent(mFormerFolder);
    qputenv("XDG_CONFIG_HOME", mFormerSettings);
}

QString Sandbox::Folder() const
{
    // Resolves symbolic links, so that the text matches what QDir::currentPath() reports.
    return QDir(mFolder.path()).canonicalPath();
}

QString Sandbox::MoveDataFileToShared() const
{
    const QString shared = Folder() + "/shared";
    EXPECT_TRUE(QDir().mkdir(shared));
    EXPECT_TRUE(QFile::rename(gDatabasePath, shared + u'/' + kDatabaseName));
    SetDataDir(shared);
    return shared;
}

void Sandbox::ChargeVat(const char* percent)
{
    gVATPercent = Amount(percent);
}

void Sandbox::UseRegion(const char* localeName)
{
    UseRegion(localeName, localeName);
}

void Sandbox::UseRegion(const char* localeName, const char* moneyLocaleName)
{
    SetRegion(Region::Of(QLocale(localeName), QLocale(moneyLocaleName)));
    LoadIntlSettings();
}

QString Sandbox::LogText() const
{
    return QString::fromUtf8(ReadFile(ErrorLogPath()));
}

QString Sandbox::TakeLog()
{
    const QString text = LogText();
    QFile::remove(ErrorLogPath());
    return text;
}

void Sandbox::TearDown()
{
    // Runs before the destructor, while the sandbox's folders are still in use.
    EXPECT_FALSE(QFileInfo(ErrorLogPath()).isFile()) << "An error was logged:\n" << LogText().toStdString();
}

} // namespace tarn
