/*
 * Passes at once when gPasswordGiven is set, otherwise asks through the main window, and refuses
 * when there is none.
 */
#include "ui/shared/CheckPassword.h"

#include "core/Globals.h"
#include "ui/shared/Shell.h"

namespace tarn {

bool CheckPassword()
{
    return gPasswordGiven || (gMainHwnd && gMainHwnd->PromptForPassword());
}

} // namespace tarn
