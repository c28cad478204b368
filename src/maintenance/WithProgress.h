// Long work under the hourglass and the progress panel.
#pragma once

#include "maintenance/Progress.h"
#include "platform/controls/Modal.h"
#include "platform/desktop/Clock.h"
#include "ui/shared/Shell.h"

#include <QScopeGuard>

namespace tarn {

// After work that succeeded, the full panel lingers so that it can be seen.
inline void WithProgress(Shell& shell, std::chrono::milliseconds linger,
                         const std::function<void(const Progress&)>& work)
{
    const WaitCursor wait;
    const auto hide = qScopeGuard([&] { shell.HideProgress(); });
    PaintNow(); // the dialog that led here has only just closed
    work([&](int percent) { shell.ShowProgress(percent); });
    Pause(linger);
}

} // namespace tarn
