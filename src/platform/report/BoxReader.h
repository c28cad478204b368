// Reads the boxes that a report file lays out by hand.
#pragma once

#include "platform/report/Definition.h"
#include "platform/report/Entries.h"

namespace tarn::report {

// A text is a text box and a list a stack; an object holds "text", "stack" or "row" with its looks.
Box ReadBox(const QJsonValue& value, FieldNames& names);

Align ReadAlign(Entries& entries, Align fallback);
std::optional<FieldIndex> ReadField(Entries& entries, const QString& key, FieldNames& names);

} // namespace tarn::report
