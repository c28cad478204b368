// Our own pictures in message boxes, for a desktop without an icon theme, where Qt's would be coarse.
#pragma once

namespace tarn {

// A desktop that has a theme keeps its own.
void InstallFallbackIcons();

} // namespace tarn
