/*
 * Writes texts and moments as literals of the query dialect, in a form that does not depend on the
 * user's locale.
 */
#include "platform/db/Literals.h"

#include "platform/db/sql/Tokens.h"

#include <QLocale>

namespace tarn {

QString TextLiteral(const QString& text)
{
    return u'"' + QString(text).replace(u'"', "\"\"") + u'"';
}

// The year is cut to two digits only if FullYear turns them back into the same year. Midnight is
// written as the date alone.
QString DateLiteral(DateTime moment)
{
    const int year = moment.Date().year();
    QString text =
        QLocale::c().toString(moment.Date(), sql::FullYear(year % 100) == year ? u"M/d/yy" : u"M/d/yyyy");
    if (moment.Time() != QTime(0, 0))
        text += QLocale::c().toString(moment.Time(), u" h:mm:ss AP");
    return u'#' + text + u'#';
}

} // namespace tarn
