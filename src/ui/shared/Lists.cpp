#include "ui/shared/Lists.h"

#include "core/ErrorLog.h"
#include "core/Globals.h"
#include "core/libTarnwick.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/KeyedList.h"
#include "platform/desktop/Region.h"

namespace tarn {

bool FillList(KeyedList& list, const QString& query)
{
    list.Clear();
    return RefillList(list, query);
}

bool RefillList(KeyedList& list, const QString& query)
{
    return Trap(kLibrarySource, [&] {
        const auto rows = OpenDatabase().Select(query);
        list.Clear();
        // A key that its field cannot hold reads as none, and a choice without its key could only be
        // stored as a record that does not exist, so it is not offered.
        for (const Values& row : rows) {
            if (!row.at(0).IsNull())
                list.AddItem(FormatValue(row.at(1)), row.at(0).ToInt());
        }
    });
}

bool SetRecordSource(DataControl& data, const QString& recordSource)
{
    bool refreshed = false;
    Trap(kLibrarySource, [&] { refreshed = data.Refresh(gDatabasePath, recordSource); });
    return refreshed;
}

} // namespace tarn
