// Reads any bytes as a report file. They give a definition or throw Error.
#include "platform/db/Error.h"
#include "platform/report/ReportFile.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    try {
        tarn::report::ParseReport(QByteArray(data, static_cast<qsizetype>(size)));
    } catch (const tarn::Error&) {
        // Refusing is right.
    }
    return 0;
}
