// One-line boxes take no control characters, so that a pasted line break, tab, escape or direction override
// never reaches a name on an invoice. Multi-line boxes are not touched.
#pragma once

#include <QString>

namespace tarn {

// A line break becomes a blank; the other control and format characters are dropped. The joiners that some
// scripts and emoji need are kept.
QString OneLine(const QString& text);

// From now on every line edit of the program that has no validator of its own, plain or masked, keeps its
// text on one line, whether it is typed, pasted, dropped or set. Calling it again does nothing.
void KeepBoxesOnOneLine();

} // namespace tarn
