// The window that shows the help file.
#pragma once

class QWidget;

namespace tarn {

// Brings the open viewer forward, if there is one. Without a help file nothing happens.
void ShowHelp(QWidget& owner);

} // namespace tarn
