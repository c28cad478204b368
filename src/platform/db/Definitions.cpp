#include "platform/db/Definitions.h"

#include "platform/db/Error.h"

namespace tarn {

const FieldDef* TableDef::FindField(const QString& field) const
{
    for (const FieldDef& candidate : fields) {
        if (SameName(candidate.name, field))
            return &candidate;
    }
    return nullptr;
}

const FieldDef& TableDef::Field(const QString& field) const
{
    if (const FieldDef* found = FindField(field))
        return *found;
    throw Error(Error::NoSuchItem, QString("The table '%1' has no field '%2'.").arg(name, field));
}

} // namespace tarn
