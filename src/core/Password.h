// The stored form of the password: a salted Argon2id hash, or the clear text of an older database.
#pragma once

#include <QString>

namespace tarn {

// With a fresh salt each time. "" for an empty password, which means that there is none.
QString HashPassword(const QString& password);
bool IsHashed(const QString& stored);
// Letter case counts. A damaged hash matches nothing.
bool PasswordMatches(const QString& stored, const QString& typed);

} // namespace tarn
