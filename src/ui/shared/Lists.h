// Filling lists and data controls from the firm's database.
#pragma once

#include <QString>

namespace tarn {

class DataControl;
class KeyedList;

// All log a failure themselves and then return false.

// The query's first column is the key and its second the text; a row without a key is left out. Nothing is
// selected afterwards.
bool FillList(KeyedList& list, const QString& query);
// The same, but a failure leaves the list and its selection as they were instead of empty.
bool RefillList(KeyedList& list, const QString& query);
bool SetRecordSource(DataControl& data, const QString& recordSource);

} // namespace tarn
