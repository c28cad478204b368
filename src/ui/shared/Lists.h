// Filling lists and data controls from the firm's database.
#pragma once

#include <QString>

namespace tarn {

class DataControl;
class KeyedList;

// Both log a failure themselves and then return false.

// The query's first column is the key and its second the text. Nothing is selected afterwards.
bool FillList(KeyedList& list, const QString& query);
bool SetRecordSource(DataControl& data, const QString& recordSource);

} // namespace tarn
