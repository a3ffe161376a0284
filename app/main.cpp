#include "windows.h"

#include "common/screens.h"
#include "frontend/pagetexts.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "platform/ui.h"
#include "scores/scorefile.h"
#include "stagefiles/stagefiles.h"

#include <QApplication>
#include <QFileInfo>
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
    // What a killed save left behind: a stage save to complete, temporary files to remove.
    const QString mapPath = platform::dataFile(stagefiles::MapFileName);
    stagefiles::finishInterruptedSave(mapPath, platform::dataFile(stagefiles::RosterFileName));
    platform::removeLeftoverTemporaries(platform::dataDir(),
                                        {stagefiles::MapFileName, stagefiles::RosterFileName, scores::ScoreFileName,
                                         frontend::HintFileName, QFileInfo(stagefiles::saveJournalPath(mapPath)).fileName()});
    const QString refused = platform::refusedReplacementsText();
    if (!refused.isEmpty())
        platform::dialogs().message(refused, platform::applicationTitle(), false);
    const platform::Surface icon = platform::loadPicture(QStringLiteral("icon.png"));
    if (!icon.isNull())
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon.image())));

    wireScreens();
    screens::showTitle();
    return app.exec();
}
