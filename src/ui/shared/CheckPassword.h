// The gate before protected data is shown or changed.
#pragma once

namespace tarn {

// Asks for the password until it has been accepted once in this run. False means: refuse.
bool CheckPassword();

} // namespace tarn
