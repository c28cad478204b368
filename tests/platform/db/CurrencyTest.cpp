#include "platform/db/Error.h"
#include "support/Makers.h"
#include "support/Printers.h"

#include <limits>

namespace tarn {
namespace {

TEST(Currency, ArithmeticIsExactAndTakesHalvesToEven)
{
    EXPECT_EQ(Amount("0.83") * Amount("75"), Amount("62.25"));
    EXPECT_EQ(Amount("1234567.89") - Amount("1234567.88"), Amount("0.01"));
    EXPECT_EQ(Amount("0.0005") * Amount("0.5"), Amount("0.0002"));
    EXPECT_EQ(Amount("-0.0003") * Amount("0.5"), Amount("-0.0002"));
    EXPECT_EQ(Amount("0.0007") * Amount("0.5"), Amount("0.0004"));
    EXPECT_THROW(Amount("900000000000000") * Amount("2"), Error);
}

// Cents take halves away from zero, whether an amount is shown or a product is worked out; what only has to
// fit in four decimals or in a whole number takes them to even.
TEST(Currency, EachRoundingTakesItsHalvesOneWay)
{
    const struct {
        const char* number;
        const char* cents;
        const char* halved; // to four decimals
        qint64 hundredfold; // to a whole number
    } cases[] = {
        {"2.345", "2.35", "1.1725", 234},     {"2.355", "2.36", "1.1775", 236},
        {"-0.005", "-0.01", "-0.0025", 0},    {"-0.015", "-0.02", "-0.0075", -2},
        {"99.9951", "100", "49.9976", 10000}, {"0.0049", "0", "0.0024", 0},
        {"-0.0049", "0", "-0.0024", 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.number);
        const Currency number = Amount(row.number);
        EXPECT_EQ(number.ToCents().ToText(), row.cents);
        EXPECT_EQ(Currency::CentsOf(number, Amount("1")).ToText(), row.cents);
        EXPECT_EQ(Currency::CentsFromText(QString(row.number)), Amount(row.cents));
        EXPECT_EQ(number * Amount("0.5"), Amount(row.halved));
        EXPECT_EQ(DivideHalfEven(number.Units(), 100), row.hundredfold);
    }
    EXPECT_EQ(Currency::FromText(u"0.00005"), Amount("0"));
    EXPECT_EQ(Currency::FromText(u"0.00015"), Amount("0.0002"));
    EXPECT_EQ(Currency::FromText(u"-0.00025"), Amount("-0.0002"));
    // A text is rounded to cents once: by way of four decimals these would be 0.01, 352.46 and -0.01.
    EXPECT_EQ(Currency::CentsFromText(u"0.0049999"), Amount("0"));
    EXPECT_EQ(Currency::CentsFromText(u"352.45499"), Amount("352.45"));
    EXPECT_EQ(Currency::CentsFromText(u"-0.00499999999"), Amount("0"));
    EXPECT_FALSE(Currency::CentsFromText(u"922337203685477.5851"));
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
    for (const char* text : {"", "-", ".", "1.2.3", "1,5", "1e", "e3", "1e3.5", "1e+", "1ee3", "0x10", " 1",
                             "999999999999999999", "1e15", "922337203685477.58075", "1e99999999999999999999"})
        EXPECT_FALSE(Currency::FromText(QString(text))) << text;
    EXPECT_FALSE(Currency::IsNonzeroText(u"1e"));
}

// The exponent moves the point in the digits before anything is rounded, however long the mantissa.
TEST(Currency, AnExponentMovesThePointBeforeTheExactValueIsRounded)
{
    const QString zeros(70, u'0');
    const struct {
        QString text;
        const char* four;  // to four decimals, halves to even; "" when no amount holds it
        const char* cents; // likewise
        bool nonzero;
    } cases[] = {
        {"1.5e3", "1500", "1500", true},
        {"-25E-1", "-2.5", "-2.5", true},
        {"1" + zeros + "e-70", "1", "1", true},
        {"0." + zeros.chopped(1) + "1e70", "1", "1", true},
        {"0." + zeros + "1e-400", "0", "0", true},
        {"5" + zeros + "e-74", "0.0005", "0", true},
        {"25" + zeros + "1e-75", "0.0025", "0", true},
        {"0.00005" + zeros + "1", "0.0001", "0", true},
        {"0.00005", "0", "0", true},
        {"0.004999" + zeros + "9", "0.005", "0", true},
        {"0.005" + zeros + "e0", "0.005", "0.01", true},
        {"922337203685477.5807", "922337203685477.5807", "922337203685477.58", true},
        {"9.223372036854775807e14", "922337203685477.5807", "922337203685477.58", true},
        {"922337203685477.58071e0", "922337203685477.5807", "922337203685477.58", true},
        {"92233720368547758.08e-2", "", "922337203685477.58", true},
        {zeros + "e99999", "0", "0", false},
        {"-0.0e-3", "0", "0", false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text.toStdString());
        if (*row.four)
            EXPECT_EQ(Currency::FromText(row.text), Amount(row.four));
        else
            EXPECT_FALSE(Currency::FromText(row.text));
        if (*row.cents)
            EXPECT_EQ(Currency::CentsFromText(row.text), Amount(row.cents));
        else
            EXPECT_FALSE(Currency::CentsFromText(row.text));
        EXPECT_EQ(Currency::IsNonzeroText(row.text), row.nonzero);
    }
}

// Below the largest amount a double holds every amount of four decimals: stored and read back, it is itself.
TEST(Currency, EveryAmountBelowTheLimitReadsBackFromItsDouble)
{
    for (const char* text :
         {"499999999999.9999", "-499999999999.9999", "499999999999.9995", "274877906943.9999",
          "123456789012.3457", "0.0001", "-0.0001", "1234.5678", "92233720368.5477"}) {
        SCOPED_TRACE(text);
        const Currency amount = Amount(text);
        EXPECT_EQ(Currency::FromDouble(amount.ToDouble()), amount);
    }
    EXPECT_THROW(Currency::FromDouble(5e11), Error);
    EXPECT_THROW(Currency::FromDouble(-5e11), Error);
}

// A sum is exact in any order, and unknown beyond the largest amount or once a part is unknown.
TEST(Currency, ASumBeyondTheLimitOrWithAnUnknownPartIsUnknown)
{
    const struct {
        std::vector<std::optional<Currency>> parts;
        std::optional<Currency> total;
    } cases[] = {
        {{Amount("300000000000"), Amount("199999999999.9999")}, Amount("499999999999.9999")},
        {{Amount("300000000000"), Amount("200000000000")}, std::nullopt},
        {{Amount("-300000000000"), Amount("-200000000000")}, std::nullopt},
        {{Amount("400000000000"), Amount("400000000000"), Amount("-400000000000")}, Amount("400000000000")},
        {{Amount("-400000000000"), Amount("400000000000"), Amount("400000000000")}, Amount("400000000000")},
        {{Amount("1"), std::nullopt, Amount("2")}, std::nullopt},
        {{Currency::FromUnits(std::numeric_limits<qint64>::max()), Currency::FromUnits(1)}, std::nullopt},
        {{Currency::FromUnits(std::numeric_limits<qint64>::min())}, std::nullopt},
        {{}, Currency()},
    };
    for (const auto& c : cases) {
        AmountSum sum;
        for (const auto& part : c.parts)
            sum.Add(part);
        EXPECT_EQ(sum.Total(), c.total);
    }
    AmountSum balance;
    balance.Add(Amount("10"));
    balance.Subtract(Amount("-499999999999.9999"));
    EXPECT_FALSE(balance.Total());
}

} // namespace
} // namespace tarn
