// Reads one JSON object of a report file strictly: a wrong type or an unknown key is an error.
#pragma once

#include <QJsonArray>
#include <QJsonObject>

namespace tarn::report {

class Entries {
public:
    // `what` names the object in error messages.
    Entries(const QJsonValue& value, const QString& what);

    bool Has(const QString& key) const { return mUnread.contains(key); }
    // Each of these reads its key once. A key that is left out gives the fallback, or an empty result.
    QJsonValue Take(const QString& key) { return mUnread.take(key); }
    QString Text(const QString& key, const QString& fallback = {});
    QStringList Texts(const QString& key); // one text, or a list of them
    bool Flag(const QString& key, bool fallback = false);
    double Number(const QString& key, double fallback, double least, double most);
    QJsonArray List(const QString& key);

    QStringList Keys() const { return mUnread.keys(); }
    void Require(const QString& key) const;
    // Throws when a key has not been read.
    void Finish() const;
    [[noreturn]] void Refuse(const QString& key, const QString& fault) const;

private:
    QJsonValue TakeOfType(const QString& key, QJsonValue::Type type, const QString& wanted);

    QJsonObject mUnread;
    QString mWhat;
};

} // namespace tarn::report
