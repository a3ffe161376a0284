// Packs the main stages from their text files into the two stage files.
#include "stagefiles/stagefiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    // Until the stages are written: two files of empty slots.
    for (const auto& [name, size] : {std::pair{stagefiles::MapFileName, 142000}, std::pair{stagefiles::RosterFileName, 6400}}) {
        QFile f(out.filePath(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray(size, '\0')) != size)
            return 1;
    }
    return 0;
}
