/*
 * Keeps gPassword and the values behind kProtectionFlags in step with tblSecurity. StoreProtection
 * leaves a row there only while some flag is set, and the other functions read or update that row.
 */
#include "admin/StoredProtection.h"

#include "core/Password.h"
#include "core/libTarnwick.h"

#include <algorithm>

namespace tarn {

bool TestPassword(const QString& typed, const QString& source)
{
    if (!PasswordMatches(gPassword, typed))
        return false;
    if (!gPassword.isEmpty() && !IsHashed(gPassword)) {
        // The typed text has just matched the clear password, so it can stand for the old value in
        // the WHERE clause.
        Trap(source, [&typed] {
            gPassword = HashPassword(typed);
            // The condition spares a password that another workstation has set in the meantime.
            OpenDatabase().ExecuteStrict("UPDATE tblSecurity SET Password = ? WHERE Password = ?",
                                         {gPassword, typed});
        });
    }
    return true;
}

void AdoptStoredPassword()
{
    const QString stored = OpenDatabase().Lookup("SELECT Password FROM tblSecurity").ToText();
    // An empty result keeps the password already known to this process.
    if (!stored.isEmpty())
        gPassword = stored;
}

void StorePassword(const QString& password)
{
    // This only updates, so it relies on the row that StoreProtection has inserted.
    OpenDatabase().ExecuteStrict("UPDATE tblSecurity SET Password = ?", {password});
    gPassword = password;
}

void StoreProtection(const QString& password, const Flags& flags)
{
    const bool protecting = std::ranges::count(flags, true) > 0;
    Database database = OpenDatabase();
    // Delete and insert share one transaction, so other workstations do not see the protection
    // missing in between.
    Transaction transaction(database);
    database.ExecuteStrict("DELETE FROM tblSecurity");
    if (protecting) {
        Recordset row = database.OpenRecordset("tblSecurity");
        row.AddNew();
        row.SetField("Password", password);
        for (size_t i = 0; i < flags.size(); ++i)
            row.SetField(kProtectionFlags.at(i).field, flags.at(i));
        row.Update();
    }
    transaction.Commit();

    gPassword = protecting ? password : QString();
    for (size_t i = 0; i < flags.size(); ++i)
        *kProtectionFlags.at(i).value = flags.at(i);
}

} // namespace tarn
