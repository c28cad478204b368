// Protecting a test's database, and the user's answers to the password prompt.
#pragma once

#include "support/window/RunningProgram.h"

namespace tarn {

inline const QString kPassword = "Sesame";

// Before the start. The flags are fields of tblSecurity; the password is stored in the clear, as by an older
// release.
inline void Protect(RunningProgram& program, const QStringList& flags)
{
    program.Sql("INSERT INTO tblSecurity (Password, " + flags.join(", ") + ") VALUES (?" +
                    QString(", True").repeated(flags.size()) + ")",
                {kPassword});
}

inline void GivesPassword(ScriptedUser& user, const QString& password = kPassword)
{
    user.WorksIn("frmPassword", [password] { Type(password + u'\n'); });
}

inline void RefusesPassword(ScriptedUser& user)
{
    user.WorksIn("frmPassword", [] { Press(Qt::Key_Escape); });
}

} // namespace tarn
