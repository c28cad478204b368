#include "app/Program.h"
#include "platform/controls/FallbackIcons.h"
#include "platform/desktop/Region.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    tarn::SetRegion(tarn::Region::OfEnvironment());
    tarn::InstallFallbackIcons();

    tarn::Program program;
    // Queued, because the window may be closed before the event loop has begun.
    QObject::connect(
        &program, &tarn::Program::Ended, &application, [] { QApplication::exit(); }, Qt::QueuedConnection);
    return program.Main(QApplication::arguments().mid(1)) ? QApplication::exec() : EXIT_FAILURE;
}
