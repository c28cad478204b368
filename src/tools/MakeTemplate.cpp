// Run by the build: writes the blank database to the path given.
#include "core/schema/Schema.h"
#include "platform/db/Error.h"

#include <QFile>

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: make_template FILE\n";
        return 2;
    }
    const QString path = QFile::decodeName(argv[1]);
    try {
        QFile::remove(path);
        tarn::CreateBlankDatabase(path);
        return 0;
    } catch (const tarn::Error& error) {
        QFile::remove(path);
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
}
