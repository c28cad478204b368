#include "support/Isolation.h"

namespace tarn {
namespace {

QtMessageHandler gPrintMessage = nullptr;

// The platform without a display remarks on every window that it cannot size, raise or grab.
void DropPlatformRemarks(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith("This plugin does not support"))
        gPrintMessage(type, context, message);
}

} // namespace

Isolation::Isolation()
{
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, mHome.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    qputenv("LC_ALL", "C.UTF-8");
    gPrintMessage = qInstallMessageHandler(DropPlatformRemarks);
}

} // namespace tarn
