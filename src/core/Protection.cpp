#include "core/Protection.h"

#include "core/Globals.h"
#include "core/libTarnwick.h"

namespace tarn {

void LoadProtection()
{
    const Recordset security = OpenDatabase().OpenRecordset("SELECT * FROM tblSecurity");
    if (security.Eof())
        return;
    gPassword = security["Password"].ToText();
    gEditTimes = security["EditTimes"].ToBool();
    gViewTimes = security["ViewTimes"].ToBool();
    gEditClients = security["EditClients"].ToBool();
    gViewClients = security["ViewClients"].ToBool();
    gEditEmployees = security["EditEmployees"].ToBool();
    gViewEmployees = security["ViewEmployees"].ToBool();
    gEditBilling = security["EditBilling"].ToBool();
    gViewBilling = security["ViewBilling"].ToBool();
}

} // namespace tarn
