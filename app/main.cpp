#include "filereport.h"
#include "replaymode.h"
#include "windows.h"

#include "fullscreenswitch.h"
#include "options.h"
#include "packcommands.h"

#include "common/screens.h"
#include "platform/datadiroption.h"
#include "platform/dialogs.h"
#include "platform/displayscale.h"
#include "platform/files.h"
#include "platform/gamepad.h"
#include "frontend/pagetexts.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/ui.h"
#include "scores/scorefile.h"
#include "stagefiles/stagefiles.h"

#include "frontend/frmop.h"
#include "game/frmmain.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <cstdio>

namespace {

QStringList argumentsOf(int argc, char** argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

// The scale must be known before the application object exists: the player's --scale, else the one
// remembered from an earlier --scale, else the largest at which the play window (9270 × 6255 twips
// outside) takes at most 85 % of the screen's free area.
void chooseDisplayScale(const StartOptions& options, int& argc, char** argv)
{
    if (options.scale > 0)
        platform::rememberDisplayScale(options.scale);
    else if (options.forgetScale)
        platform::rememberDisplayScale(0);
    int k = options.scale > 0 ? options.scale : platform::rememberedDisplayScale();
    if (k == 0) {
        const QSize playWindow(9270 / platform::TwipsPerPixel, 6255 / platform::TwipsPerPixel);
        k = platform::fittingScale(playWindow, platform::measureAvailableScreen(argc, argv),
                                   platform::DefaultScreenShare);
    }
    platform::requestDisplayScale(k);
}

} // namespace

int main(int argc, char** argv)
{
    const ParsedCommandLine commandLine = parseCommandLine(argumentsOf(argc, argv));
    switch (commandLine.outcome) {
    case ParsedCommandLine::Outcome::Run:
        break;
    case ParsedCommandLine::Outcome::Help:
    case ParsedCommandLine::Outcome::Version:
        std::fputs(commandLine.text.toLocal8Bit().constData(), stdout);
        return 0;
    case ParsedCommandLine::Outcome::Error:
        std::fputs(commandLine.text.toLocal8Bit().constData(), stderr);
        return CommandLineErrorExitCode;
    }
    const StartOptions& options = commandLine.options;
    // A recording checked without windows needs no display, nor do the stage pack commands.
    const bool windowless = !options.verifyReplayFile.isEmpty() || packCommandRequested(options);
    if (windowless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    else
        chooseDisplayScale(options, argc, argv);

    QApplication app(argc, argv);
    // Runs before the application object goes, on every way out of main.
    struct ReleaseSoundsFirst {
        ~ReleaseSoundsFirst() { platform::releaseSounds(); }
    } releaseSoundsFirst;
    QApplication::setApplicationName(QStringLiteral("kuronemu"));
    QApplication::setOrganizationName(QStringLiteral("kuronemu"));
    QApplication::setApplicationVersion(programVersion()); // recorded games name the version that made them
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kuronemu.Kuronemu"));
    platform::installFontSubstitutions();
    platform::rnd().seedFromTimeOfDay();
    if (!options.verifyReplayFile.isEmpty())
        return verifyReplayFile(options.verifyReplayFile);
    if (!options.replayFile.isEmpty())
        return watchReplayFile(options.replayFile);
    if (!options.dataDir.isEmpty()) {
        const QString refused =
            platform::useDataDirOption(options.dataDir, {stagefiles::MapFileName, stagefiles::RosterFileName});
        if (!refused.isEmpty()) {
            std::fputs(QStringLiteral("kuronemu: %1\n").arg(refused).toLocal8Bit().constData(), stderr);
            return CommandLineErrorExitCode;
        }
    }
    const QString problem = !options.dataDir.isEmpty()
                                ? QString()
                                : platform::chooseDataDir({stagefiles::MapFileName, stagefiles::RosterFileName});
    if (fileReportRequested())
        return reportFiles(problem, {stagefiles::MapFileName, stagefiles::RosterFileName});
    if (packCommandRequested(options))
        return runPackCommand(options, problem);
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

    // Pads drive every window as keys; without SDL's game controllers the keyboard alone does.
    platform::Gamepads pads;
    wireScreens();
    installFullScreenSwitch(
        [](const QWidget* w) { return qobject_cast<const FrmOP*>(w) || qobject_cast<const game::FrmMain*>(w); },
        options.fullscreen);
    screens::showTitle();
    return app.exec();
}
