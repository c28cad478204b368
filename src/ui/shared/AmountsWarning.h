// Tells the user, once a run, of the amounts in the file that cannot be read, on the first page or report
// that shows money.
#pragma once

#include <QString>

namespace tarn {

// Once the window is made anew, the next page tells again.
inline bool gAmountsWarned = false;

// Writes the warning to the log too. It is bad data, not a fault of the program: nothing is offered to mail.
void WarnOfUnreadableAmounts(const QString& source);

} // namespace tarn
