#include "platform/report/Entries.h"

#include "platform/db/Error.h"

namespace tarn::report {

Entries::Entries(const QJsonValue& value, const QString& what) : mUnread(value.toObject()), mWhat(what)
{
    if (!value.isObject())
        throw Error(Error::BadReport, QString("An object is expected for %1.").arg(what));
}

QJsonValue Entries::TakeOfType(const QString& key, QJsonValue::Type type, const QString& wanted)
{
    QJsonValue value = Take(key);
    if (!value.isUndefined() && value.type() != type)
        Refuse(key, "must be " + wanted);
    return value;
}

QString Entries::Text(const QString& key, const QString& fallback)
{
    return TakeOfType(key, QJsonValue::String, "a text").toString(fallback);
}

QStringList Entries::Texts(const QString& key)
{
    if (mUnread.value(key).isString())
        return {Text(key)};
    QStringList texts;
    for (const QJsonValue item : List(key)) {
        if (!item.isString())
            Refuse(key, "must hold texts");
        texts.append(item.toString());
    }
    return texts;
}

bool Entries::Flag(const QString& key, bool fallback)
{
    return TakeOfType(key, QJsonValue::Bool, "true or false").toBool(fallback);
}

double Entries::Number(const QString& key, double fallback, double least, double most)
{
    const double number = TakeOfType(key, QJsonValue::Double, "a number").toDouble(fallback);
    if (!(number >= least && number <= most))
        Refuse(key, QString("must lie between %1 and %2").arg(least).arg(most));
    return number;
}

QJsonArray Entries::List(const QString& key)
{
    return TakeOfType(key, QJsonValue::Array, "a list").toArray();
}

void Entries::Require(const QString& key) const
{
    if (!Has(key))
        Refuse(key, "is missing");
}

void Entries::Finish() const
{
    if (!mUnread.isEmpty())
        Refuse(Keys().front(), "has no meaning");
}

void Entries::Refuse(const QString& key, const QString& fault) const
{
    throw Error(Error::BadReport, QString("\"%1\" %2 in %3.").arg(key, fault, mWhat));
}

} // namespace tarn::report
