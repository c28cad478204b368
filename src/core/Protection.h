// The password and the protection flags, from the database into the process-wide values.
#pragma once

#include "core/Globals.h"

#include <array>

namespace tarn {

struct ProtectionFlag {
    const char* field; // of tblSecurity
    bool* value;
};

inline constexpr auto kProtectionFlags = std::to_array<ProtectionFlag>({
    {"EditTimes", &gEditTimes},
    {"ViewTimes", &gViewTimes},
    {"EditClients", &gEditClients},
    {"ViewClients", &gViewClients},
    {"EditEmployees", &gEditEmployees},
    {"ViewEmployees", &gViewEmployees},
    {"EditBilling", &gEditBilling},
    {"ViewBilling", &gViewBilling},
});

// A database without a security row leaves the values as they are.
void LoadProtection();

} // namespace tarn
