#include "common/programvalues.h"
#include "common/screens.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "platform/ui.h"
#include "stagefiles/stagefiles.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kuronemu"));
    QApplication::setOrganizationName(QStringLiteral("kuronemu"));
    platform::installFontSubstitutions();
    platform::rnd().seedFromTimeOfDay();
    const QString problem = platform::chooseDataDir({stagefiles::MapFileName, stagefiles::RosterFileName});
    if (!problem.isEmpty())
        platform::dialogs().message(problem, platform::applicationTitle(), false);

    QWidget window;
    window.setWindowTitle(QStringLiteral("ruzoクロネム"));
    window.resize(612, 392);
    window.setStyleSheet(QStringLiteral("background: black"));
    window.show();
    return app.exec();
}
