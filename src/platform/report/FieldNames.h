// The names that a report file uses: columns of its table, and its own formulas.
#pragma once

#include "platform/report/Table.h"

#include <QStringList>

namespace tarn::report {

class FieldNames {
public:
    // A name not met before gets the next index. Letter case does not count.
    FieldIndex IndexOf(const QString& name);
    const QStringList& All() const { return mNames; }

private:
    QStringList mNames;
};

// Returns the name, or throws unless it is only letters, digits and "_": it can never be taken for SQL.
QString CheckedName(const QString& name);

} // namespace tarn::report
