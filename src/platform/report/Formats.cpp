#include "platform/report/Formats.h"

#include "platform/db/Error.h"
#include "platform/desktop/Region.h"

#include <QRegularExpression>

namespace tarn::report {
namespace {

QString WriteText(const Value& value)
{
    // A text of very many short lines is run together, or it might not fit on any page.
    constexpr int kMostLineBreaks = 20;
    const QString text = FormatValue(value).trimmed();
    return text.count(u'\n') > kMostLineBreaks ? text.simplified() : text;
}

// Drops what an input mask leaves behind where nothing was typed: "12345-____", "(   )    -    ".
QString WriteMasked(const Value& value)
{
    static const QRegularExpression unfilled(R"(_|\([_ ]*\))");
    static const QRegularExpression looseEnds(R"(^[- ]+|[- ]+$)");
    return value.ToText().remove(unfilled).remove(looseEnds).simplified();
}

// Two decimals, or as many as it takes for the reader to check the line's amount.
QString WriteQuantity(const Value& value)
{
    const Currency quantity = value.ToCurrency();
    return quantity == quantity.ToCents() ? FormatFixed(quantity) : FormatNumber(quantity);
}

QString WriteWeekday(const Value& value)
{
    return QLocale::c().dayName(value.ToDateTime().Date().dayOfWeek());
}

const Format kFormats[] = {
    {u"", WriteText, false},
    {u"masked", WriteMasked, false},
    {u"number", [](const Value& value) { return FormatNumber(value.ToCurrency()); }, true},
    {u"fixed", [](const Value& value) { return FormatFixed(value.ToCurrency()); }, true},
    {u"quantity", WriteQuantity, true},
    {u"money", [](const Value& value) { return FormatMoney(value.ToCurrency()); }, true},
    {u"rate", [](const Value& value) { return FormatRate(value.ToCurrency()); }, true},
    {u"percent", [](const Value& value) { return FormatNumber(ToPercent(value)) + u'%'; }, true},
    {u"date", [](const Value& value) { return FormatDate(value.ToDateTime().Date()); }, true},
    {u"weekday", WriteWeekday, true},
    {u"time", [](const Value& value) { return FormatClock(value.ToDateTime().Time()); }, true},
};

} // namespace

const Format& FormatNamed(const QString& name)
{
    for (const Format& format : kFormats) {
        if (format.name == name)
            return format;
    }
    throw Error(Error::BadReport, QString("There is no format \"%1\".").arg(name));
}

Currency ToPercent(const Value& rate)
{
    return Currency::FromDouble(rate.ToDouble() * 100);
}

} // namespace tarn::report
