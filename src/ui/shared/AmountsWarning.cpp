/*
 * Warns at most once until gAmountsWarned is cleared, showing one form of the message and logging
 * another.
 */
#include "ui/shared/AmountsWarning.h"

#include "core/ErrorLog.h"
#include "core/UnreadableAmounts.h"
#include "core/libTarnwick.h"
#include "platform/controls/Prompts.h"

#include <utility>

namespace tarn {

void WarnOfUnreadableAmounts(const QString& source)
{
    // The flag is set before the check, so amounts found readable are not checked again either.
    if (std::exchange(gAmountsWarned, true))
        return;
    const Database database = OpenDatabase();
    const QString text = UnreadableAmountsMessage(database);
    if (text.isEmpty())
        return;
    WriteToLog(Error::TypeMismatch, UnreadableAmountsMessage(database, true), source);
    Tell(Sign::Warning, text);
}

} // namespace tarn
