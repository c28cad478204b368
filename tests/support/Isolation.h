// Keeps a process away from the user's display, settings and data. Make it before the application.
#pragma once

#include <QTemporaryDir>

namespace tarn {

class Isolation {
public:
    Isolation();

private:
    QTemporaryDir mHome;
};

} // namespace tarn
