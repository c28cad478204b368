// Reads any text as a date, a time and a number. What is accepted must read the same once it is written out.
#include "platform/desktop/Region.h"

#include <cstdlib>

using namespace tarn;

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    const QString text = QString::fromUtf8(data, static_cast<qsizetype>(size));
    for (const char* locale : {"en_US", "de_DE", "fr_FR", "fi_FI"}) {
        SetRegion(Region::Of(QLocale(locale)));
        ParseTime(text);
        for (const FieldType type : {FieldType::DateTime, FieldType::Currency, FieldType::Long}) {
            const auto value = ParseValue(text, type);
            if (value && ParseValue(FormatValue(*value), type) != value)
                std::abort();
        }
    }
    return 0;
}
