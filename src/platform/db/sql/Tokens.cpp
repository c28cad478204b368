/*
 * Cuts the text of a statement into tokens and words the errors that point into it. Tokenize asks
 * a Scanner for one token after another until the End token comes. For each one the scanner skips
 * blanks, marks the start and lets the first character decide which reader takes the rest. The
 * readers move the position past what they take, and the start must be marked first, since both
 * the text of a token and the place of an error are taken from it.
 */
#include "platform/db/sql/Tokens.h"

#include <QRegularExpression>

namespace tarn::sql {
namespace {

// Month first, a time of day, both, or the stored form.
std::optional<DateTime> ReadDate(const QString& text)
{
    // These are the numbers of the capture groups in the pattern below, so they must follow the
    // order of its parentheses.
    enum { Month = 1, Day, Year, Hour, Minute, Second, HalfDay };
    static const QRegularExpression kForm(
        R"(^(?:(\d\d?)/(\d\d?)/(\d{4}|\d\d)(?: +|$))?(?:(\d\d?):(\d\d)(?::(\d\d))? *([AP]M)?)?$)",
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = kForm.match(text);
    // Date and time are both optional in the pattern, so an empty text would match it and has to
    // be tested separately.
    if (text.isEmpty() || !match.hasMatch())
        return DateTime::FromIso(text);

    // A group that took no part reads as 0, so a date alone means midnight and 3:05 has no
    // seconds.
    const auto number = [&](int group) { return match.capturedView(group).toInt(); };
    int hour = number(Hour);
    // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15. An hour above 12 is kept as it is,
    // whatever follows it.
    if (match.hasCaptured(HalfDay) && hour <= 12)
        hour = hour % 12 + (match.captured(HalfDay).toUpper() == "PM" ? 12 : 0);
    const QTime time(hour, number(Minute), number(Second));
    // A time alone takes the day of a default DateTime. A year of two digits is completed, 29 to
    // 2029 and 30 to 1930, while one of four digits is used as written.
    const QDate date = !match.hasCaptured(Year)
                           ? DateTime().Date()
                           : QDate(match.capturedLength(Year) == 2 ? FullYear(number(Year)) : number(Year),
                                   number(Month), number(Day));
    // Values that match the pattern but name no real moment, such as 2/30/2024 or 25:00, give
    // nothing.
    return date.isValid() && time.isValid() ? std::optional(DateTime(date, time)) : std::nullopt;
}

// Holds only a view, so the text must outlive the scanner. The tokens own copies of their text.
class Scanner {
public:
    explicit Scanner(QStringView text) : mText(text) {}

    Token Next()
    {
        SkipWhile([](QChar c) { return c.isSpace(); });
        mStart = mAt;
        Token token = mAt < mText.size() ? Scan(mText[mAt]) : Token();
        token.offset = mStart;
        return token;
    }

private:
    QChar Peek(qsizetype ahead = 0) const
    {
        // Beyond the end this gives a null character, which equals none of the characters looked
        // for, so callers need no check of their own.
        return mAt + ahead < mText.size() ? mText[mAt + ahead] : QChar();
    }
    QString Taken() const { return mText.sliced(mStart, mAt - mStart).toString(); }

    void SkipWhile(bool (*belongs)(QChar))
    {
        while (mAt < mText.size() && belongs(mText[mAt]))
            ++mAt;
    }

    Token Scan(QChar first)
    {
        if (first == u'\'' || first == u'"')
            return {Token::Literal, {}, QuotedText(first)};
        if (first == u'[')
            return {Token::BracketedName, Enclosed(u']')};
        if (first == u'#') {
            if (const auto moment = ReadDate(Enclosed(u'#').trimmed()))
                return {Token::Literal, {}, *moment};
            throw SyntaxError("a date is not valid", mStart);
        }
        // Numbers are tried before symbols, so .5 is a number while the period in a.b is a symbol.
        if (first.isDigit() || (first == u'.' && Peek(1).isDigit()))
            return {Token::Literal, {}, Number()};
        if (first.isLetter() || first == u'_') {
            SkipWhile([](QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; });
            return {Token::Word, Taken()};
        }
        if (!QStringView(u"()*+-/&,.;=<>?").contains(first))
            throw SyntaxError("a character is not allowed", mStart);
        const bool pair =
            ((first == u'<' || first == u'>') && Peek(1) == u'=') || (first == u'<' && Peek(1) == u'>');
        mAt += pair ? 2 : 1;
        return {Token::Symbol, Taken()};
    }

    QString Enclosed(QChar closing)
    {
        // The position must be on the opening character. Afterwards it is just past the closing
        // one.
        const qsizetype from = mAt + 1;
        const qsizetype end = mText.indexOf(closing, from);
        if (end < 0)
            throw SyntaxError("a text, date or name is not closed", mStart);
        mAt = end + 1;
        return mText.sliced(from, end - from).toString();
    }

    QString QuotedText(QChar quote)
    {
        QString text = Enclosed(quote);
        // A doubled quote stands for one quote inside the text: 'it''s' is read as "it", then a
        // quote, then "s".
        while (Peek() == quote)
            text += quote + Enclosed(quote);
        return text;
    }

    Value Number()
    {
        // Digits and periods are taken in any mixture, and a run such as 1.2.3 fails in the
        // conversions below.
        SkipWhile([](QChar c) { return c.isDigit() || c == u'.'; });
        if (Peek().toLower() == u'e' && (Peek(1).isDigit() || Peek(1) == u'-' || Peek(1) == u'+')) {
            mAt += 2;
            SkipWhile([](QChar c) { return c.isDigit(); });
        }
        bool valid = false;
        // Whole numbers are tried first: 42 is a qint64, while 42.0 and numbers too large for 64
        // bits become doubles.
        if (const qint64 whole = Taken().toLongLong(&valid); valid)
            return whole;
        if (const double number = Taken().toDouble(&valid); valid)
            return number;
        throw SyntaxError("a number is not valid", mStart);
    }

    QStringView mText;
    qsizetype mStart = 0;
    qsizetype mAt = 0;
};

} // namespace

std::vector<Token> Tokenize(QStringView text)
{
    Scanner scanner(text);
    std::vector<Token> tokens;
    do
        tokens.push_back(scanner.Next());
    while (tokens.back().kind != Token::End);
    return tokens;
}

Error SyntaxError(const QString& fault, qsizetype offset)
{
    // Offsets count from 0, but the message counts characters from 1.
    return {Error::Syntax,
            QString("Syntax error at character %1 of the statement: %2.").arg(offset + 1).arg(fault)};
}

Error TooComplex()
{
    return {Error::Syntax, "The statement is too complex."};
}

} // namespace tarn::sql
