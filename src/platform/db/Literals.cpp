#include "platform/db/Literals.h"

#include <QLocale>

namespace tarn {

QString TextLiteral(const QString& text)
{
    return u'"' + QString(text).replace(u'"', "\"\"") + u'"';
}

QString DateLiteral(DateTime moment)
{
    const QDate date = moment.Date();
    const bool twoDigitsSuffice = date.year() >= 1930 && date.year() <= 2029;
    QString text = QLocale::c().toString(date, twoDigitsSuffice ? u"M/d/yy" : u"M/d/yyyy");
    if (moment != DateTime(date))
        text += QLocale::c().toString(moment.Time(), u" h:mm:ss AP");
    return u'#' + text + u'#';
}

} // namespace tarn
