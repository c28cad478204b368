// The amounts that another program stored as what is no amount: a word, a binary value, a number too large.
// Statements read them as Null and the sums that depend on them as unknown; this names them for the user.
#pragma once

#include "platform/db/Database.h"

namespace tarn {

// One text that names each such amount where it can be typed again or deleted; empty when there is none.
QString UnreadableAmountsMessage(const Database& database);

} // namespace tarn
