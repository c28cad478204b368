#include "platform/desktop/Clock.h"
#include "platform/desktop/Region.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarn {
namespace {

constexpr int kCenturyPivot = 30; // a two-digit year below this lies in the 2000s

// Takes pieces off the ends of a text and passes over the blanks around them.
class Scanner {
public:
    explicit Scanner(QStringView text) : mRest(text.trimmed()) {}

    QStringView Rest() const { return mRest; }

    bool Take(QStringView word)
    {
        if (word.isEmpty() || !mRest.startsWith(word, Qt::CaseInsensitive))
            return false;
        mRest = mRest.sliced(word.size()).trimmed();
        return true;
    }

    bool TakeLast(QStringView word)
    {
        if (word.isEmpty() || !mRest.endsWith(word, Qt::CaseInsensitive))
            return false;
        mRest = mRest.chopped(word.size()).trimmed();
        return true;
    }

    bool TakeEither(QChar one, QChar other) { return Take({&one, 1}) || Take({&other, 1}); }

    QStringView TakeDigits()
    {
        const auto end = std::ranges::find_if(mRest, [](QChar c) { return c < u'0' || c > u'9'; });
        const QStringView digits(mRest.begin(), end);
        Take(digits);
        return digits;
    }

    // A number of one or two digits, or -1.
    int TakeSmallNumber()
    {
        const QStringView digits = TakeDigits();
        return digits.size() == 1 || digits.size() == 2 ? digits.toInt() : -1;
    }

private:
    QStringView mRest;
};

// An invalid date when the text does not begin with one. Without a missing year, a date must have its own.
QDate TakeDate(Scanner& scanner, const Region& region, std::optional<int> missingYear = {})
{
    const int first = scanner.TakeSmallNumber();
    if (!scanner.TakeEither(region.dateSep, u'/'))
        return {};
    const int second = scanner.TakeSmallNumber();
    const bool parted = scanner.TakeEither(region.dateSep, u'/');
    if (!parted && !missingYear)
        return {};

    // Two digits name a year near today's. Four are the year as written, so that 0099 is the year 99 and
    // every date that a file can hold, as a box shows it, reads back.
    const QStringView digits = parted ? scanner.TakeDigits() : QStringView();
    int year = digits.toInt();
    if (digits.isEmpty() && missingYear)
        year = *missingYear;
    else if (digits.size() == 2)
        year += year < kCenturyPivot ? 2000 : 1900;
    else if (digits.size() != 4 || year < DateTime::kFirstYear || year > DateTime::kLastYear)
        return {};
    return region.dayFirst ? QDate(year, second, first) : QDate(year, first, second);
}

// Nothing when the marks do not part the digits into thousands.
std::optional<QString> WithoutGroupMarks(QString whole, QChar mark)
{
    // Nobody types the no-break blank or the curly apostrophe that some regions group with.
    for (QChar& c : whole) {
        if ((c.isSpace() && mark.isSpace()) || (c == u'\'' && mark == u'\u2019'))
            c = mark;
    }
    const QStringList groups = whole.split(mark);
    if (groups.size() == 1)
        return whole;
    const QString& head = groups.front();
    const bool inThrees =
        std::all_of(groups.begin() + 1, groups.end(), [](const QString& group) { return group.size() == 3; });
    if (head.isEmpty() || head.size() > 3 || head.startsWith(u'0') || !inThrees)
        return {};
    return groups.join(QString());
}

bool AllDigits(QStringView text)
{
    return std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// "e-3" or "E12" at the end of a number, taken off it: empty when there is none, and nothing when it is no
// exponent.
std::optional<QString> TakeExponent(QStringView& text)
{
    const qsizetype e = std::max(text.lastIndexOf(u'e'), text.lastIndexOf(u'E'));
    if (e < 0)
        return QString();
    QStringView digits = text.sliced(e + 1);
    const QString sign = digits.startsWith(u'-') ? "-" : "";
    if (digits.startsWith(u'-') || digits.startsWith(u'+'))
        digits = digits.sliced(1);
    if (digits.isEmpty() || !AllDigits(digits))
        return {};
    text = text.first(e);
    return u'e' + sign + digits.toString();
}

// Where a number read from text is rounded: once, from its exact value.
enum class Places { Four, Cents };

struct NumberReading {
    QString decimal; // the number as Currency::FromText reads it, exponent and all; empty for no number
    std::optional<Currency> amount;
    bool tooLarge = false; // a number, but no amount can hold it
};

// Numbers and money may each have their own.
struct Marks {
    QChar decimal;
    QChar group;

    static Marks OfNumbers() { return {CurrentRegion().decimalMark, CurrentRegion().groupMark}; }
    static Marks OfMoney() { return {CurrentRegion().moneyDecimalMark, CurrentRegion().moneyGroupMark}; }
};

// Also with an exponent, as in 1.5e3: the decimal reading of Currency moves the point and rounds.
QString ReadUnsigned(QStringView text, Marks marks)
{
    const auto exponent = TakeExponent(text);
    const qsizetype mark = text.indexOf(marks.decimal);
    const QStringView fraction = mark < 0 ? QStringView() : text.sliced(mark + 1);
    const auto whole = WithoutGroupMarks((mark < 0 ? text : text.first(mark)).toString(), marks.group);
    if (!exponent || !whole || !AllDigits(*whole) || !AllDigits(fraction) ||
        whole->size() + fraction.size() == 0)
        return {};
    return *whole + u'.' + fraction.toString() + *exponent;
}

// The symbol stands outside the sign or inside it.
NumberReading ReadNumber(QStringView text, Places places = Places::Four, Marks marks = Marks::OfNumbers())
{
    const QString& symbol = CurrentRegion().currencySymbol;
    Scanner scanner(text);
    const auto takeSymbol = [&] { return scanner.Take(symbol) || scanner.TakeLast(symbol); };

    const bool symbolOutside = takeSymbol();
    const bool bracketed = scanner.Take(u"(");
    if (bracketed && !scanner.TakeLast(u")"))
        return {};
    const bool negative = bracketed || scanner.Take(u"-");
    if (!negative)
        scanner.Take(u"+");
    if (!symbolOutside)
        takeSymbol();

    NumberReading reading;
    reading.decimal = ReadUnsigned(scanner.Rest(), marks);
    if (reading.decimal.isEmpty())
        return {};
    if (negative)
        reading.decimal.prepend(u'-');
    reading.amount = places == Places::Cents ? Currency::CentsFromText(reading.decimal)
                                             : Currency::FromText(reading.decimal);
    reading.tooLarge = !reading.amount;
    return reading;
}

template <class Whole>
std::optional<Value> ParseWhole(QStringView text)
{
    const auto number = ParseNumber(text);
    if (!number)
        return {};
    const qint64 whole = DivideHalfEven(number->Units(), Currency::kScale);
    if (whole < std::numeric_limits<Whole>::min() || whole > std::numeric_limits<Whole>::max())
        return {};
    return Value(whole);
}

// Every number that a Double can hold, read as an amount is, with the decimals beyond the fourth that a
// Currency would drop.
std::optional<Value> ParseReal(QStringView text, FieldType type)
{
    const QString decimal = ReadNumber(text).decimal;
    if (decimal.isEmpty())
        return {};
    const double number = decimal.toDouble();
    const double largest =
        type == FieldType::Single ? std::numeric_limits<float>::max() : std::numeric_limits<double>::max();
    if (!(std::abs(number) <= largest))
        return {};
    return Value(number == 0 ? 0.0 : number);
}

// Its names in any case, or a number: any but 0 is Yes, however small.
std::optional<Value> ParseYesNo(QStringView text)
{
    for (const bool yes : {true, false}) {
        if (text.trimmed().compare(FormatValue(yes), Qt::CaseInsensitive) == 0)
            return Value(yes);
    }
    const QString decimal = ReadNumber(text).decimal;
    if (decimal.isEmpty())
        return {};
    return Value(Value(decimal).ToBool());
}

std::optional<Value> ParseMoment(QStringView text)
{
    if (const auto moment = ParseDateTime(text))
        return *moment;
    if (const auto time = ParseTime(text))
        return DateTime::TimeOfDay(*time);
    return {};
}

std::optional<DateTime> ParseDate(QStringView text, const Region& region, std::optional<int> missingYear)
{
    Scanner scanner(text);
    const QDate date = TakeDate(scanner, region, missingYear);
    const auto time = scanner.Rest().isEmpty() ? QTime(0, 0) : ParseTime(scanner.Rest());
    if (!date.isValid() || !time)
        return {};
    return DateTime(date, *time);
}

} // namespace

std::optional<DateTime> ParseDateTime(QStringView text)
{
    return ParseDate(text, CurrentRegion(), std::nullopt);
}

std::optional<DateTime> ParseDateTimeIn(QStringView text, const Region& region)
{
    return ParseDate(text, region, std::nullopt);
}

std::optional<DateTime> ParseDateAnswer(QStringView text)
{
    return ParseDate(text, CurrentRegion(), Today().year());
}

std::optional<QTime> ParseTime(QStringView text)
{
    const QChar separator = CurrentRegion().timeSep;
    Scanner scanner(text);
    const bool am = scanner.TakeLast(u"AM");
    const bool pm = !am && scanner.TakeLast(u"PM");

    const int hour = scanner.TakeSmallNumber();
    const bool hasMinutes = scanner.TakeEither(separator, u':');
    const int minute = hasMinutes ? scanner.TakeSmallNumber() : 0;
    const int second = scanner.TakeEither(separator, u':') ? scanner.TakeSmallNumber() : 0;
    if (!scanner.Rest().isEmpty() || !QTime::isValid(hour, minute, second) || (am && hour > 12))
        return {};
    if (am || pm)
        return QTime(hour % 12 + (pm ? 12 : 0), minute, second);
    return hasMinutes ? std::optional(QTime(hour, minute, second)) : std::nullopt;
}

std::optional<Currency> ParseNumber(QStringView text)
{
    return ReadNumber(text).amount;
}

std::optional<Currency> ParseAmount(QStringView text)
{
    return ReadNumber(text, Places::Four, Marks::OfMoney()).amount;
}

std::optional<Currency> ParseCents(QStringView text)
{
    return ReadNumber(text, Places::Cents, Marks::OfMoney()).amount;
}

QString AmountAsNumber(QStringView text)
{
    QString decimal = ReadNumber(text, Places::Four, Marks::OfMoney()).decimal;
    return decimal.isEmpty() ? text.toString() : decimal.replace(u'.', CurrentRegion().decimalMark);
}

bool IsTooLargeNumber(QStringView text, FieldType type)
{
    if (type == FieldType::Currency)
        return ReadNumber(text).tooLarge;
    return !ReadNumber(text).decimal.isEmpty() && !ParseValue(text.toString(), type);
}

std::optional<Value> ParseValue(const QString& text, FieldType type)
{
    if (type != FieldType::Text && text.trimmed().isEmpty())
        return Value();
    switch (type) {
    case FieldType::YesNo:
        return ParseYesNo(text);
    case FieldType::Integer:
        return ParseWhole<qint16>(text);
    case FieldType::Long:
    case FieldType::AutoNumber:
        return ParseWhole<qint32>(text);
    case FieldType::Single:
    case FieldType::Double:
        return ParseReal(text, type);
    case FieldType::Currency:
        return ParseNumber(text);
    case FieldType::DateTime:
        return ParseMoment(text);
    case FieldType::Text:
        break;
    }
    return Value(text);
}

} // namespace tarn
