/*
 * Needs both a running timing and a chosen record to refuse; in any other case it returns false
 * without a message.
 */
#include "records/TimingGuard.h"

#include "core/Globals.h"
#include "platform/controls/Prompts.h"

namespace tarn {

bool RefuseWhileTimed(bool chosen, const QString& noun, const QString& name)
{
    if (!gTiming || !chosen)
        return false;
    Tell(Sign::Critical,
         "This record may not be removed while an event is being timed for\r" + noun + ": '" + name + "'.");
    return true;
}

} // namespace tarn
