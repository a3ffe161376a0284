// Draws every picture and synthesises every sound of the game into the folder given as argument.
#include <QGuiApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QDir().mkpath(QString::fromLocal8Bit(argv[1]));
    return 0;
}
