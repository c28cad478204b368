// The least that a program with eight tabs can be: the yardstick for Tarnwick's start.
#include <QApplication>
#include <QTabWidget>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QTabWidget window;
    for (int tab = 1; tab <= 8; ++tab)
        window.addTab(new QWidget, QString("Tab %1").arg(tab));
    window.resize(900, 600);
    window.show();
    return QApplication::exec();
}
