#include "platform/report/FieldNames.h"

#include "platform/db/Error.h"

#include <algorithm>

namespace tarn::report {

FieldIndex FieldNames::IndexOf(const QString& name)
{
    constexpr int kMostFields = 255;
    for (FieldIndex index = 0; index < mNames.size(); ++index) {
        if (mNames[index].compare(name, Qt::CaseInsensitive) == 0)
            return index;
    }
    if (mNames.size() == kMostFields)
        throw Error(Error::BadReport, "It names too many fields.");
    mNames.append(CheckedName(name));
    return static_cast<FieldIndex>(mNames.size() - 1);
}

QString CheckedName(const QString& name)
{
    if (name.isEmpty() ||
        !std::ranges::all_of(name, [](QChar c) { return c.isLetterOrNumber() || c == u'_'; }))
        throw Error(Error::BadReport, QString("\"%1\" is not a name.").arg(name));
    return name;
}

} // namespace tarn::report
