#include "filereport.h"
#include "replaymode.h"
#include "windows.h"

#include "common/screens.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "platform/ui.h"
#include "stagefiles/stagefiles.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    // A recording checked without windows needs no display.
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--verify-replay") == 0 && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kuronemu"));
    QApplication::setOrganizationName(QStringLiteral("kuronemu"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kuronemu.Kuronemu"));
    platform::installFontSubstitutions();
    platform::rnd().seedFromTimeOfDay();
    const QStringList args = QApplication::arguments();
    for (const QString& option : {QStringLiteral("--verify-replay"), QStringLiteral("--replay")}) {
        const int at = int(args.indexOf(option));
        if (at > 0 && at + 1 < args.size())
            return option == QStringLiteral("--replay") ? watchReplayFile(args[at + 1]) : verifyReplayFile(args[at + 1]);
    }
    const QString problem = platform::chooseDataDir({stagefiles::MapFileName, stagefiles::RosterFileName});
    if (fileReportRequested())
        return reportFiles(problem, {stagefiles::MapFileName, stagefiles::RosterFileName});
    if (!problem.isEmpty())
        platform::dialogs().message(problem, platform::applicationTitle(), false);
    const QString icon = platform::findAsset(QStringLiteral("icon.png"));
    if (!icon.isEmpty())
        QApplication::setWindowIcon(QIcon(icon));

    wireScreens();
    screens::showTitle();
    return app.exec();
}
