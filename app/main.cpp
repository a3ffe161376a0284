#include "windows.h"

#include "common/screens.h"
#include "platform/dialogs.h"
#include "platform/gamepad.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "platform/ui.h"
#include "stagefiles/stagefiles.h"

#include <QApplication>
#include <QIcon>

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
    const QString icon = platform::findAsset(QStringLiteral("icon.png"));
    if (!icon.isEmpty())
        QApplication::setWindowIcon(QIcon(icon));

    // Pads drive every window as keys; without SDL's game controllers the keyboard alone does.
    platform::Gamepads pads;
    wireScreens();
    screens::showTitle();
    return app.exec();
}
