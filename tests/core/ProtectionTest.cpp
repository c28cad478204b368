/*
 * Checks that LoadProtection fills the password and the permission flags from tblSecurity, each
 * flag from the field of its own name. It works on a copy of the shipped template, whose table
 * starts out empty.
 */
#include "core/Protection.h"

#include "core/libTarnwick.h"
#include "support/Sandbox.h"

namespace tarn {
namespace {

using Protection = Sandbox;

TEST_F(Protection, EachFlagIsLoadedFromItsOwnField)
{
    ASSERT_TRUE(QFile::copy(ShippedFile(kTemplateName), gDatabasePath));
    LoadProtection();
    EXPECT_EQ(gPassword, "");

    const std::pair<QString, const bool*> flags[] = {
        {"EditTimes", &gEditTimes},         {"ViewTimes", &gViewTimes},
        {"EditClients", &gEditClients},     {"ViewClients", &gViewClients},
        {"EditEmployees", &gEditEmployees}, {"ViewEmployees", &gViewEmployees},
        {"EditBilling", &gEditBilling},     {"ViewBilling", &gViewBilling},
    };
    Database database = OpenDatabase();
    for (const auto& [field, set] : flags) {
        // The table holds one row with a single flag set at a time, so that two flags loaded from
        // each other's fields would show.
        database.ExecuteStrict("DELETE FROM tblSecurity");
        database.ExecuteStrict("INSERT INTO tblSecurity (Password, " + field + ") VALUES ('Old', True)");
        LoadProtection();
        // The pointers see the globals as last loaded, and only the flag of the field just set may
        // be true.
        for (const auto& [name, flag] : flags)
            EXPECT_EQ(*flag, flag == set) << name.toStdString() << " with " << field.toStdString();
    }
    EXPECT_EQ(gPassword, "Old");
}

} // namespace
} // namespace tarn
