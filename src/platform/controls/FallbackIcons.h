// Our own pictures in message boxes, for a desktop without an icon theme, where Qt's would be coarse.
#pragma once

namespace tarn {

// Changes nothing on a desktop that has a theme.
void InstallFallbackIcons();

} // namespace tarn
