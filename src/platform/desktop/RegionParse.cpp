#include "platform/desktop/Region.h"

#include <algorithm>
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
QDate TakeDate(Scanner& scanner, std::optional<int> missingYear = {})
{
    const Region& region = CurrentRegion();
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

bool AllZeros(QStringView text)
{
    return std::ranges::all_of(text, [](QChar c) { return c == u'0'; });
}

// "e-3" or "E12" at the end of a number, taken off it. Zero when there is none, and nothing when it is no
// exponent.
std::optional<int> TakeExponent(QStringView& text)
{
    constexpr int kFarthest = 64; // beyond it a number is too large for an amount, or rounds to nothing
    const qsizetype e = std::max(text.lastIndexOf(u'e'), text.lastIndexOf(u'E'));
    if (e < 0)
        return 0;
    QStringView digits = text.sliced(e + 1);
    const bool negative = digits.startsWith(u'-');
    if (negative || digits.startsWith(u'+'))
        digits = digits.sliced(1);
    if (digits.isEmpty() || !AllDigits(digits))
        return {};
    text = text.first(e);
    while (digits.size() > 1 && digits.startsWith(u'0'))
        digits = digits.sliced(1);
    const int size = digits.size() > 2 ? kFarthest : std::min(kFarthest, digits.toInt());
    return negative ? -size : size;
}

// Where a number read from text is rounded: once, from its exact value.
enum class Places { Four, Cents };

struct NumberReading {
    std::optional<Currency> amount;
    bool tooLarge = false; // a number, but no amount can hold it
};

// The digits before and after the point, the exponent moved into them. Leading zeros go, and the fraction is
// cut to what can still change its rounding, with a last 1 for any nonzero digit cut off.
NumberReading ReadDigits(QString whole, QString fraction, int exponent, Places places)
{
    constexpr qsizetype kMostWholeDigits = 15;    // 922,337,203,685,477 is the largest amount
    constexpr qsizetype kMostFractionDigits = 14; // with the whole digits, within what FromText reads
    if (exponent > 0) {
        fraction += QString(std::max<qsizetype>(0, exponent - fraction.size()), u'0');
        whole += fraction.first(exponent);
        fraction = fraction.sliced(exponent);
    } else if (exponent < 0) {
        whole = QString(std::max<qsizetype>(0, -exponent - whole.size()), u'0') + whole;
        fraction = whole.last(-exponent) + fraction;
        whole.chop(-exponent);
    }
    while (whole.startsWith(u'0'))
        whole.remove(0, 1);
    if (whole.size() > kMostWholeDigits)
        return {.tooLarge = true};
    if (fraction.size() > kMostFractionDigits) {
        const bool cutNonzero = !AllZeros(fraction.sliced(kMostFractionDigits));
        fraction = fraction.first(kMostFractionDigits) + (cutNonzero ? "1" : "");
    }
    const QString decimal = (whole.isEmpty() ? "0" : whole) + u'.' + fraction;
    const auto amount =
        places == Places::Cents ? Currency::CentsFromText(decimal) : Currency::FromText(decimal);
    return {.amount = amount, .tooLarge = !amount};
}

// Also with an exponent, as in 1.5e3.
NumberReading ReadUnsigned(QStringView text, Places places)
{
    const Region& region = CurrentRegion();
    const auto exponent = TakeExponent(text);
    const qsizetype mark = text.indexOf(region.decimalMark);
    const QStringView fraction = mark < 0 ? QStringView() : text.sliced(mark + 1);
    const auto whole = WithoutGroupMarks((mark < 0 ? text : text.first(mark)).toString(), region.groupMark);
    if (!exponent || !whole || !AllDigits(*whole) || !AllDigits(fraction) ||
        whole->size() + fraction.size() == 0)
        return {};
    return ReadDigits(*whole, fraction.toString(), *exponent, places);
}

// The symbol stands outside the sign or inside it.
NumberReading ReadNumber(QStringView text, Places places = Places::Four)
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

    NumberReading reading = ReadUnsigned(scanner.Rest(), places);
    if (reading.amount && negative)
        reading.amount = -*reading.amount;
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

std::optional<Value> ParseReal(QStringView text)
{
    const auto number = ParseNumber(text);
    if (!number)
        return {};
    // A plain number keeps the decimals beyond the fourth, which a Currency drops.
    const Region& region = CurrentRegion();
    bool plain = false;
    const double exact =
        text.toString().remove(region.groupMark).replace(region.decimalMark, u'.').toDouble(&plain);
    return Value(plain && exact != 0 ? exact : number->ToDouble());
}

std::optional<Value> ParseYesNo(QStringView text)
{
    for (const bool yes : {true, false}) {
        if (text.trimmed().compare(FormatValue(yes), Qt::CaseInsensitive) == 0)
            return Value(yes);
    }
    if (const auto number = ParseNumber(text))
        return Value(!number->IsZero());
    return {};
}

std::optional<Value> ParseMoment(QStringView text)
{
    if (const auto moment = ParseDateTime(text))
        return *moment;
    if (const auto time = ParseTime(text))
        return DateTime::TimeOfDay(*time);
    return {};
}

} // namespace

std::optional<DateTime> ParseDateTime(QStringView text)
{
    return ParseDateAnswer(text, std::nullopt);
}

std::optional<DateTime> ParseDateAnswer(QStringView text, std::optional<int> missingYear)
{
    Scanner scanner(text);
    const QDate date = TakeDate(scanner, missingYear);
    const auto time = scanner.Rest().isEmpty() ? QTime(0, 0) : ParseTime(scanner.Rest());
    if (!date.isValid() || !time)
        return {};
    return DateTime(date, *time);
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

std::optional<Currency> ParseCents(QStringView text)
{
    return ReadNumber(text, Places::Cents).amount;
}

bool IsTooLargeNumber(QStringView text)
{
    return ReadNumber(text).tooLarge;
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
        return ParseReal(text);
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
