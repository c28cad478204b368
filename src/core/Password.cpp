/*
 * Makes and checks the stored form of the password with libsodium. A stored text that carries the
 * Argon2id prefix is verified as a hash, and any other is compared as clear text.
 */
#include "core/Password.h"

#include "platform/db/Error.h"

#include <QRegularExpression>

#include <sodium.h>

namespace tarn {
namespace {

void StartSodium()
{
    // sodium_init returns 1 when the library is already started, so only a negative result is a
    // failure and each use may call this again.
    if (sodium_init() < 0)
        throw Error(Error::Internal, "The password library could not be started.");
}

// A hash names its own cost, and a hostile database could ask for gigabytes or hours.
bool IsAffordable(const QString& hash)
{
    static const QRegularExpression kCost(R"(^\$argon2id\$v=19\$m=(\d{1,9}),t=(\d{1,9}),p=1\$)");
    const QRegularExpressionMatch cost = kCost.match(hash);
    // The hash gives its memory in KiB, hence the factor 1024. At most nine digits are matched, so
    // the product cannot overflow. HashPassword uses the interactive limits, which lie below these
    // moderate ones.
    return cost.hasMatch() && hash.size() < crypto_pwhash_STRBYTES &&
           cost.captured(1).toULongLong() * 1024 <= crypto_pwhash_MEMLIMIT_MODERATE &&
           cost.captured(2).toULongLong() <= crypto_pwhash_OPSLIMIT_MODERATE;
}

} // namespace

QString HashPassword(const QString& password)
{
    if (password.isEmpty())
        return "";
    StartSodium();
    const QByteArray bytes = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, bytes.constData(), bytes.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw Error(Error::Internal, "There is not enough memory to protect the password.");
    return QString::fromUtf8(hash);
}

bool IsHashed(const QString& stored)
{
    // Only the prefix is looked at, so a damaged hash still counts as a hash and is never compared
    // as clear text.
    return stored.startsWith(crypto_pwhash_argon2id_STRPREFIX);
}

bool PasswordMatches(const QString& stored, const QString& typed)
{
    if (!IsHashed(stored))
        return stored == typed;
    // This must come before the verification, which spends the memory and passes that the hash
    // itself names.
    if (!IsAffordable(stored))
        return false;
    StartSodium();
    const QByteArray bytes = typed.toUtf8();
    return crypto_pwhash_str_verify(stored.toUtf8().constData(), bytes.constData(), bytes.size()) == 0;
}

} // namespace tarn
