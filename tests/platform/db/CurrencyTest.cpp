#include "platform/db/Error.h"
#include "support/Makers.h"
#include "support/Printers.h"

namespace tarn {
namespace {

TEST(Currency, ArithmeticIsExactAndTakesHalvesToEven)
{
    EXPECT_EQ(Amount("0.83") * Amount("75"), Amount("62.25"));
    EXPECT_EQ(Amount("1234567.89") - Amount("1234567.88"), Amount("0.01"));
    EXPECT_EQ(Amount("0.0005") * Amount("0.5"), Amount("0.0002"));
    EXPECT_EQ(Amount("-0.0003") * Amount("0.5"), Amount("-0.0002"));
    EXPECT_EQ(Amount("1000").Percent(Amount("8.875")), Amount("88.75"));
    EXPECT_THROW(Amount("900000000000000") * Amount("2"), Error);
}

TEST(Currency, CentsTakeHalvesAwayFromZero)
{
    EXPECT_EQ(Amount("2.345").ToCents().ToText(), "2.35");
    EXPECT_EQ(Amount("-0.005").ToCents().ToText(), "-0.01");
    EXPECT_EQ(Amount("99.9951").ToCents().ToText(), "100");
}

// Rounded to four decimals first, 0.5 x 2.0099 = 1.00495 would become 1.0050 and then 1.01.
TEST(Currency, AProductOrQuotientIsRoundedToCentsOnceFromItsExactValue)
{
    EXPECT_EQ(Currency::CentsOf(Amount("0.5"), Amount("2.0099")).ToText(), "1");
    EXPECT_EQ(Currency::CentsOf(Amount("0.83"), Amount("75.5")).ToText(), "62.67");
    EXPECT_EQ(Currency::CentsOf(Amount("-0.5"), Amount("0.01")).ToText(), "-0.01");
    EXPECT_EQ(Currency::CentsOf(Amount("162.38"), Amount("17.5"), 100).ToText(), "28.42");
    EXPECT_EQ(Currency::CentsOf(Amount("0.3"), Amount("7.5"), 100).ToText(), "0.02");
    EXPECT_EQ(Currency::CentsOf(Amount("0.2"), Amount("7.5"), 100).ToText(), "0.02");
    EXPECT_EQ(Currency::CentsOf(Amount("-0.2"), Amount("7.5"), 100).ToText(), "-0.02");
    EXPECT_THROW(Currency::CentsOf(Amount("900000000000000"), Amount("900000000000000")), Error);
    EXPECT_THROW(Currency::CentsOf(Amount("1"), Amount("1"), 0), Error);
}

TEST(Currency, RefusesTextThatIsNoNumberOrTooLarge)
{
    for (const char* text : {"", "-", ".", "1.2.3", "1,5", "1e3", "999999999999999999"})
        EXPECT_FALSE(Currency::FromText(QString(text))) << text;
}

} // namespace
} // namespace tarn
