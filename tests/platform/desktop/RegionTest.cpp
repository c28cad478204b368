/*
 * Checks how values are written and read under the conventions of a region. The tests pick the
 * region by name, by locale or from the environment's variables, then compare texts and values
 * with fixed expectations. Parsing gives an optional: no value means that the text was refused,
 * and IsTooLargeNumber tells a number out of range from a text that is no number. The last two
 * tests go round trip, over Qt's known locales and over random texts.
 */
#include "platform/desktop/Region.h"

#include "platform/db/Environment.h"
#include "support/Sandbox.h"

#include <QRandomGenerator>
#include <QScopeGuard>

namespace tarn {
namespace {

using Regions = Sandbox;

// A date, a time and a debt, as the region in use writes them.
QString Samples()
{
    return FormatValue(At("2026-03-07 21:05")) + " | " + FormatMoney(Amount("-1234.5"));
}

// The locale decides the order of day and month, the separators and the place of the currency
// symbol. In each of these cases the clock still has twelve hours with PM, and a debt still stands
// in parentheses.
TEST_F(Regions, TakeTheirConventionsFromTheLocale)
{
    const std::pair<const char*, const char*> cases[] = {
        {"C", "3/7/2026 9:05:00 PM | ($1,234.50)"},
        {"en_GB", "7/3/2026 9:05:00 PM | (£1,234.50)"},
        {"de_DE", "7.3.2026 9:05:00 PM | (1.234,50) €"},
        {"nl_NL", "7-3-2026 9:05:00 PM | (€ 1.234,50)"},
        {"fi_FI", "7.3.2026 9.05.00 PM | (1\u00a0234,50) €"},
        {"fr_CA", "3-7-2026 9:05:00 PM | (1\u00a0234,50) $"}, // year first, and "h" between hour and minutes
    };
    for (const auto& [name, samples] : cases) {
        UseRegion(name);
        EXPECT_EQ(Samples(), samples);
    }
    EXPECT_EQ(gSqlEnvironment.dateToText(At("2026-03-07")), "3-7-2026");
}

TEST_F(Regions, FollowEachCategoryOfTheEnvironment)
{
    const auto restore = qScopeGuard([all = qgetenv("LC_ALL")] { qputenv("LC_ALL", all); });
    qputenv("LANG", "de_DE.UTF-8@euro");
    qputenv("LC_TIME", "en_GB.UTF-8");
    qputenv("LC_MONETARY", "");
    qunsetenv("LC_NUMERIC");
    qunsetenv("LC_ALL");
    SetRegion(Region::OfEnvironment());
    // LC_TIME gives the date its British order. The empty LC_MONETARY counts as unset, so money
    // falls back to the German LANG.
    EXPECT_EQ(Samples(), "7/3/2026 9:05:00 PM | (1.234,50) €");

    // Money has the marks of LC_MONETARY, as its symbol does, and numbers keep their own.
    qputenv("LANG", "en_US.UTF-8");
    qputenv("LC_MONETARY", "de_DE.UTF-8");
    SetRegion(Region::OfEnvironment());
    EXPECT_EQ(Samples() + u' ' + FormatNumber(Amount("1234.5")), "7/3/2026 9:05:00 PM | (1.234,50) € 1234.5");
    EXPECT_EQ(ParseAmount(u"2.021,70 €"), Amount("2021.7"));
    // Half a cent rounds away from zero: -1234.565 becomes -1234.57, where rounding to even would
    // give -1234.56.
    EXPECT_EQ(ParseCents(u"-1.234,565"), Amount("-1234.57"));
    EXPECT_EQ(ParseNumber(u"1,234.5"), Amount("1234.5"));
    EXPECT_FALSE(ParseAmount(u"1,234.5") || ParseNumber(u"1.234,5"));
    // A field's value is read in the marks of numbers, also when no amount can hold it.
    EXPECT_EQ(AmountAsNumber(u"1.234,5") + u' ' + AmountAsNumber(u"-1e20") + u' ' + AmountAsNumber(u"1.5"),
              "1234.5 -1.e20 1.5");
    // This is 1e17, while an amount ends at 922337203685477.5807.
    EXPECT_TRUE(IsTooLargeNumber(AmountAsNumber(u"100.000.000.000.000.000,00 €")));

    for (const char* plain : {"POSIX", "C.UTF-8", "nonsense"}) {
        // LC_ALL outranks LC_TIME and LC_MONETARY, which still name Britain and Germany. A name
        // that is no locale ends in the same conventions as POSIX.
        qputenv("LC_ALL", plain);
        SetRegion(Region::OfEnvironment());
        EXPECT_EQ(Samples(), "3/7/2026 9:05:00 PM | ($1,234.50)") << plain;
    }
}

TEST_F(Regions, WriteValuesAsBoxesShowThem)
{
    EXPECT_EQ(FormatPaddedDate(Day("1928-03-07")), "03/07/1928");
    EXPECT_EQ(FormatClock(QTime(0, 5, 59)), "12:05 AM");
    EXPECT_EQ(FormatValue(DateTime::TimeOfDay(QTime(12, 0))), "12:00:00 PM");
    EXPECT_EQ(FormatValue(Value()), "");
    // An amount that rounds to zero loses its sign as well, so neither a minus nor parentheses
    // appear.
    EXPECT_EQ(FormatFixed(Amount("-0.004")), "0.00");
    EXPECT_EQ(FormatMoney(Amount("-0.004")), "$0.00");
    // The rounding carries through all digits, and the longer number gains a second group mark.
    EXPECT_EQ(FormatMoney(Amount("999999.995")), "$1,000,000.00");
    // A rate keeps the decimals that it has, and at least two.
    EXPECT_EQ(FormatRate(Amount("12.3")), "$12.30");
    EXPECT_EQ(FormatRate(Amount("-1234.5678")), "($1,234.5678)");
    EXPECT_EQ(FormatRate(Amount("0.005")), "$0.005");
    UseRegion("de_DE");
    EXPECT_EQ(FormatRate(Amount("1234.5678")), "1.234,5678 €");
}

TEST_F(Regions, ReadDatesAsMaskedBoxesShowThem)
{
    // Blanks are allowed where a mask leaves places unfilled. A year of two digits is completed,
    // 29 to 2029 but 30 to 1930, while four digits are taken as they stand, so 0026 is the year
    // 26. Both 0:30 AM and 12:30 am are half past midnight, and an hour such as 23 needs no AM or
    // PM. A slash is also read where the region writes dots.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"en_US", " 1/ 5/2026", "2026-01-05"},
        {"en_US", "1 /5 /29  ", "2029-01-05"},
        {"en_US", "1/5/30", "1930-01-05"},
        {"en_US", "12/30/0026", "0026-12-30"},
        {"en_US", "01/01/0001", "0001-01-01"},
        {"en_US", "12/30/2026  9:5  PM", "2026-12-30 21:05"},
        {"en_US", "12/30/2026 0:30 AM", "2026-12-30 00:30"},
        {"en_US", "12/30/2026 12:30 am", "2026-12-30 00:30"},
        {"en_US", "12/30/2026 23:59:58", "2026-12-30 23:59:58"},
        {"de_DE", "30/12/2026", "2026-12-30"},
        {"fi_FI", " 1. 5.26    9.05 PM", "2026-05-01 21:05"},
    };
    for (const auto& [region, text, moment] : cases) {
        UseRegion(region);
        EXPECT_EQ(ParseDateTime(QString(text)), At(moment)) << text;
    }
}

TEST_F(Regions, RefuseIncompleteAndImpossibleDates)
{
    // A year needs two or four digits without a gap, and a time needs its minutes. Day and month
    // are not swapped to rescue a date: 30/12/2026 is refused under the month-first order. The
    // year 2027 has no 29 February, and 13:00 contradicts AM.
    for (const char* text :
         {"", "  /  /    ", "12/30/    ", "12/30/2   ", "12/30/202 ", "12/30/20 6", "12/30/0000",
          "30/12/2026", "2/29/2027", "12/30/     10:00 AM", "1/5/2026 12:75 PM", "1/5/2026 24:00",
          "1/5/2026 13:00 AM", "1/5/2026   :30 AM", "1/5/2026 9", "1/5/2026 9:00 XM"})
        EXPECT_FALSE(ParseDateTime(QString(text))) << text;
    UseRegion("fi_FI");
    EXPECT_FALSE(ParseDateTime(u"30.12.     10.05 AM"));
}

TEST_F(Regions, ReadNumbersOnlyWhenTheirMarksAreInPlace)
{
    EXPECT_EQ(ParseNumber(u" -$1,234.5 "), Amount("-1234.5"));
    EXPECT_EQ(ParseNumber(u"$-.5"), Amount("-0.5"));
    // These are malformed, not too large, so both checks must say no. A group mark needs three
    // digits after it and one to three before it, which rules out 1,5 and 1234,567, and a group
    // may not start from a lone 0.
    for (const char* text : {"", "$", "1,5", "0,500", "1234,567", "1.2.3", "1.2,5", "--5", "(-5)", "(5",
                             "$5$", "1 5", "1e", "e3", "1e3.5", "1e+", "1e 3", "1e3e3", "1,00e3"})
        EXPECT_FALSE(ParseNumber(QString(text)) || IsTooLargeNumber(QString(text))) << text;

    // A number, but none that an amount can hold; its last places only round.
    const std::pair<const char*, const char*> exponents[] = {
        {"1e3", "1000"},          {"-2.5E-2", "-0.025"},
        {"$1,000.5e+1", "10005"}, {"5e-5", "0"},
        {"15e-5", "0.0002"},      {"0.00005000000000000001", "0.0001"},
        {"1e-99999", "0"},        {"000000000000000000000922337203685477.5807", "922337203685477.5807"}};
    // Amounts have four decimals, and an exact tie goes to the even last digit: 0.00005 gives 0
    // and 0.00015 gives 0.0002. The slightest excess over the tie rounds up, so the digits far
    // behind must not be dropped early. Leading zeros do not count towards the size.
    for (const auto& [text, amount] : exponents)
        EXPECT_EQ(ParseNumber(QString(text)), Amount(amount)) << text;
    // The second text is just 0.0001 above the greatest amount.
    for (const char* text : {"99999999999999999", "922337203685477.5808", "1e20", "-1e20", "(1E99999)"})
        EXPECT_TRUE(!ParseNumber(QString(text)) && IsTooLargeNumber(QString(text))) << text;

    // An amount paid is the exact number's cents.
    const std::pair<const char*, const char*> cents[] = {
        {"352.455", "352.46"}, {"$352.45499", "352.45"}, {"(0.0049999)", "0"}, {"-2.5E-2", "-0.03"}};
    // Rounding twice would go wrong here: 352.45499 at four decimals is 352.4550, which would then
    // become 352.46 instead of 352.45.
    for (const auto& [text, amount] : cents)
        EXPECT_EQ(ParseCents(QString(text)), Amount(amount)) << text;

    UseRegion("de_DE");
    // The dot groups thousands here, so 1.500 is fifteen hundred and 1.5 has a group too short to
    // read.
    EXPECT_EQ(ParseNumber(u"1.500"), Amount("1500"));
    EXPECT_EQ(ParseNumber(u"1,5e3"), Amount("1500"));
    EXPECT_EQ(ParseCents(u"1.234,565"), Amount("1234.57"));
    EXPECT_FALSE(ParseNumber(u"1.5"));
    UseRegion("fr_FR");
    EXPECT_EQ(ParseNumber(u"1 500,25"), Amount("1500.25"));
    EXPECT_FALSE(ParseNumber(u"1.5"));
}

TEST_F(Regions, ReadAValueForItsField)
{
    // A blank entry is Null for a Currency field, which differs from a refusal, but a Text field
    // keeps the blank as its content.
    EXPECT_EQ(ParseValue(" ", FieldType::Currency), Value());
    EXPECT_EQ(ParseValue(" ", FieldType::Text), Value(" "));
    EXPECT_EQ(ParseValue("2.5", FieldType::Long), Value(2));
    // An Integer has 16 bits and ends at 32767.
    EXPECT_FALSE(ParseValue("32768", FieldType::Integer));
    EXPECT_FALSE(ParseValue("perhaps", FieldType::YesNo));
}

// A typed Yes/No follows the rule by which a stored one is read: any number but 0, however small, is Yes.
TEST_F(Regions, ReadATypedYesNoAsAStoredOneIsRead)
{
    UseRegion("de_DE");
    // A Null in the second place means one of two things: the empty text reads as Null, and the
    // other texts with it are refused.
    const std::pair<const char*, Value> cases[] = {
        {"0,00001", true}, {"1e-300", true}, {"-2", true}, {"TRUE", true}, {"false", false},
        {"0,0", false},    {"-0e9", false},  {"", {}},     {"1.5", {}},    {"ja nein", {}},
    };
    for (const auto& [typed, value] : cases) {
        SCOPED_TRACE(typed);
        const auto read = ParseValue(typed, FieldType::YesNo);
        // A result is due when a truth value is expected or nothing was typed; *typed is the first
        // character, zero for the empty text.
        EXPECT_EQ(read.has_value(), !value.IsNull() || !*typed);
        if (read && !value.IsNull()) {
            EXPECT_EQ(*read, value);
        }
        if (!value.IsNull() && QChar(typed[0]) != u'T' &&
            QChar(typed[0]) != u'f') { // the same number, stored
            // The stored text has a dot for its decimals whatever the region, so 0,00001 is
            // compared as 0.00001.
            EXPECT_EQ(Value(QString(typed).replace(u',', u'.')).ToBool(), value.ToBool());
        }
    }
}

// A Double takes every number that it can hold, by the reading that amounts have; what it cannot hold is too
// large, never no number.
TEST_F(Regions, ReadADoubleBeyondWhatAnAmountHolds)
{
    EXPECT_EQ(ParseValue("1e20", FieldType::Double), Value(1e20));
    EXPECT_EQ(ParseValue("-1,234.5e-20", FieldType::Double), Value(-1234.5e-20));
    EXPECT_EQ(ParseValue("1e300", FieldType::Single), std::nullopt);
    // What is too large depends on the field: 1e20 passes a Currency but fits a Double, and 1e39
    // passes a Single, which ends near 3.4e38.
    for (const auto& [text, type] : {std::pair{"1e400", FieldType::Double},
                                     {"1e39", FieldType::Single},
                                     {"1e20", FieldType::Currency},
                                     {"40000", FieldType::Integer}}) {
        EXPECT_FALSE(ParseValue(text, type)) << text;
        EXPECT_TRUE(IsTooLargeNumber(QString(text), type)) << text;
    }
    // The stray letter makes this no number at all, whatever its size.
    EXPECT_FALSE(IsTooLargeNumber(u"1e2x", FieldType::Double));
    EXPECT_FALSE(IsTooLargeNumber(u"1e20", FieldType::Double));
}

TEST_F(Regions, EveryOneReadsBackWhatItWrites)
{
    // The years catch a lossy format: cut to two digits, 1928 would come back as 2028 and 0099 as
    // 1999.
    const std::pair<Value, FieldType> values[] = {
        {At("1928-11-03 00:00:01"), FieldType::DateTime},
        {At("0099-12-31 23:59:59"), FieldType::DateTime},
        {DateTime::TimeOfDay(QTime(9, 5)), FieldType::DateTime},
        {Amount("-1234.5678"), FieldType::Currency},
        {1234.123456, FieldType::Double},
        {true, FieldType::YesNo},
    };
    for (const QLocale& locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        SCOPED_TRACE(locale.name().toStdString());
        SetRegion(Region::Of(locale));
        for (const auto& [value, type] : values)
            EXPECT_EQ(ParseValue(FormatValue(value), type), value);
        // FormatMoney rounds to cents, so these amounts have no more than two decimals to lose.
        for (const Currency amount : {Amount("1234567.89"), Amount("-0.5")})
            EXPECT_EQ(ParseNumber(FormatMoney(amount)), amount);
    }
}

TEST_F(Regions, WhatIsReadFromAnyTextCanBeWrittenAndReadAgain)
{
    // The pieces mix digits, marks, blanks and signs that mean something to some parser; U+0663 is
    // an Arabic-Indic digit, outside 0 to 9.
    const QStringList pieces =
        QString("0|1|12|2026|99999999999|.|.|/|/|:|,| |-|(|)|€|$|PM|AM|\u0663").split(u'|');
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    QRandomGenerator random(1);
    for (const char* region : {"en_US", "fi_FI"}) {
        UseRegion(region);
        for (int round = 0; round < 20000; ++round) {
            QString text;
            // Counting down to 0 inclusive joins one to nine pieces.
            for (int count = random.bounded(9); count >= 0; --count)
                text += pieces[random.bounded(pieces.size())];
            for (const FieldType type : {FieldType::DateTime, FieldType::Currency, FieldType::Long}) {
                // A refused text becomes Null, which is written as an empty text and must read
                // back as Null.
                const Value value = ParseValue(text, type).value_or(Value());
                ASSERT_EQ(ParseValue(FormatValue(value), type), value) << text.toStdString();
            }
        }
    }
}

} // namespace
} // namespace tarn
