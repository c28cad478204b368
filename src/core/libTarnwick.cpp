/*
 * Cuts texts, names the workstation, finds shipped files and words day numbers, asking
 * TheDesktop() for what depends on the machine.
 */
#include "core/libTarnwick.h"

#include "core/Globals.h"
#include "platform/desktop/Desktop.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tarn {

QString DropRight(const QString& text, int count)
{
    // chopped() is undefined outside 0 to size(); cutting the whole text is allowed and gives an
    // empty one.
    if (count < 0 || count > text.size())
        throw Error(Error::InvalidArgument, "The text is too short to be cut by that many characters.");
    return text.chopped(count);
}

QString GetWorkstation()
{
    constexpr int kLongestName = 20;
    const QString name = TheDesktop().ComputerName();
    return name.isEmpty() ? "Unknown" : name.left(kLongestName);
}

bool IsNetworkPath(const QString& path)
{
    return TheDesktop().IsOnNetwork(path);
}

QString ShippedFile(const QString& name)
{
    // No separator is added, so gAppPath must end with one.
    const QString own = gAppPath + name;
    return QFileInfo(own).isFile() ? own : QCoreApplication::applicationDirPath() + u'/' + name;
}

QString DaySuffix(int day)
{
    // 11, 12 and 13 take "th" here, while 21 goes on to the switch and gives "st".
    if (day >= 4 && day <= 19)
        return "th";
    switch (day % 10) {
    case 1:
        return "st";
    case 2:
        return "nd";
    case 3:
        return "rd";
    default:
        return "th";
    }
}

} // namespace tarn
