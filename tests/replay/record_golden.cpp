// SPDX-License-Identifier: GPL-3.0-or-later
// Records the golden games into the folder named on the command line (tests/replay/golden). Run it only
// after a deliberate change of the rules, and read the diff of what it wrote.
#include "recordkit.h"

#include "tests/support/testenv.h"

#include "platform/desktop/ui.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::installWindowFonts();
    if (argc != 2) {
        QTextStream(stderr) << "usage: record_golden FOLDER\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (const replaykit::GoldenGame& g : replaykit::goldenGames()) {
        TestEnv env;
        const replay::Replay r = replaykit::playAndRecord(g);
        QFile f(out.filePath(g.name + QStringLiteral(".rep")));
        if (!f.open(QIODevice::WriteOnly) || f.write(replay::writeReplay(r)) < 0) {
            QTextStream(stderr) << "cannot write " << f.fileName() << '\n';
            return 1;
        }
        QTextStream(stdout) << g.name << ": " << replay::endName(r.ending ? r.ending->how : game::GameEnd::Closed)
                            << " score " << (r.ending ? r.ending->score : 0) << " events " << r.events.size() << '\n';
    }
    return 0;
}
