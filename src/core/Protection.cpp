/*
 * Copies the first row of tblSecurity into gPassword and, through the table kProtectionFlags, into
 * the protection flags.
 */
#include "core/Protection.h"

#include "core/libTarnwick.h"

namespace tarn {

void LoadProtection()
{
    const Recordset security = OpenDatabase().OpenRecordset("SELECT * FROM tblSecurity");
    if (security.Eof())
        return;
    gPassword = security["Password"].ToText();
    for (const auto& [field, value] : kProtectionFlags)
        *value = security[field].ToBool();
}

} // namespace tarn
