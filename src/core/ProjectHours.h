// The hours that a project has earned in the previous billing cycle.
#pragma once

#include "platform/db/Currency.h"

namespace tarn {

// Its billable times that start in that cycle and that the list shows, each rounded before they are added.
Currency GetPreviousProjectHours(qint64 clientID, qint64 projectID);

} // namespace tarn
