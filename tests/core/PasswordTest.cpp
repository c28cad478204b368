/*
 * Checks how a password is hashed for storage and how a typed one is compared with the stored
 * text, which may be a hash, plain text or empty.
 */
#include "core/Password.h"

#include "support/Printers.h"

namespace tarn {
namespace {

TEST(Password, IsStoredSaltedAndMatchesOnlyItself)
{
    const QString stored = HashPassword("Sésame");
    EXPECT_TRUE(IsHashed(stored));
    // Each call draws its own salt, so equal passwords give different texts.
    EXPECT_NE(stored, HashPassword("Sésame"));
    EXPECT_TRUE(PasswordMatches(stored, "Sésame"));
    EXPECT_FALSE(PasswordMatches(stored, "sésame"));
    // The stored hash itself must not do as the password.
    EXPECT_FALSE(PasswordMatches(stored, stored));
}

TEST(Password, AClearOrEmptyOneMatchesExactly)
{
    EXPECT_EQ(HashPassword(""), "");
    EXPECT_TRUE(PasswordMatches("", ""));
    EXPECT_FALSE(PasswordMatches("", "x"));
    EXPECT_TRUE(PasswordMatches("Old", "Old"));
    EXPECT_FALSE(PasswordMatches("Old", "old"));
}

TEST(Password, AHashThatAsksTooMuchIsRefusedUntried)
{
    const QString stored = HashPassword("x");
    // Without this text the replace below would change nothing and the costs would go untested.
    ASSERT_TRUE(stored.contains("m=65536,t=2"));
    for (const char* cost : {"m=999999999,t=2", "m=65536,t=999999999", "m=65536,t=4294967295"})
        EXPECT_FALSE(PasswordMatches(QString(stored).replace("m=65536,t=2", cost), "x")) << cost;
}

} // namespace
} // namespace tarn
