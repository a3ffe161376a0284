// SPDX-License-Identifier: GPL-3.0-or-later
#include "filereport.h"
#include "replaymode.h"
#include "windows.h"

#include "fullscreenswitch.h"
#include "options.h"
#include "packcommands.h"
#include "startscale.h"

#include "common/screens.h"
#include "platform/core/datadiroption.h"
#include "platform/core/dialogs.h"
#include "platform/desktop/displayscale.h"
#include "platform/desktop/wholepixels.h"
#include "platform/core/files.h"
#include "platform/desktop/gamepad.h"
#include "platform/media/soundmodule.h"
#include "platform/core/language.h"
#include "platform/desktop/focusreturn.h"
#include "platform/desktop/mutekey.h"
#include "platform/media/playersettings.h"
#include "frontend/pagetexts.h"
#include "platform/core/paths.h"
#include "platform/media/pictures.h"
#include "platform/core/random.h"
#include "platform/desktop/singleinstance.h"
#include "platform/media/sound.h"
#include "platform/desktop/ui.h"
#include "online/onlinewindow.h"
#include "replay/browser.h"
#include "replay/replayfile.h"
#include "scores/scorefile.h"
#include "stagefiles/stagefiles.h"

#include "frontend/titlewindow.h"
#include "frontend/endingwindow.h"
#include "game/playwindow.h"
#include "scores/halloffame.h"

#include "platform/desktop/qtdialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QIcon>
#include <QCoreApplication>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>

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
// outside) takes at most 85 % of the screen's free area. Measuring that area starts Qt's windowing once
// more, so it is remembered for the same display at the same size. Nothing is written here: only a
// command line accepted as a whole, for a game to play, keeps its choices (rememberStartChoices).
struct ScreenMeasure {
    QString signature;
    QSize area; // measured now, to be remembered; empty when it came from the settings
    // A forced scale lowered to fit: told once the player's language is in place.
    int askedScale = 0, shownScale = 0;
    QSize freeArea;
};

ScreenMeasure chooseDisplayScale(const StartOptions& options, int& argc, char** argv)
{
    ScreenMeasure measured;
    int k = options.scale > 0 ? options.scale : options.forgetScale ? 0 : platform::rememberedDisplayScale();
    measured.signature = platform::screenSignature();
    QSize area = platform::rememberedAvailableScreen(measured.signature);
    // Measured for the automatic scale, and for a forced one too, which must not put a window off the screen.
    if (area.isEmpty())
        area = measured.area = platform::measureAvailableScreen(argc, argv);
    if (k == 0) {
        const QSize playWindow(9270 / platform::TwipsPerPixel, 6255 / platform::TwipsPerPixel);
        k = platform::fittingScale(playWindow, area, platform::DefaultScreenShare);
    } else if (!area.isEmpty()) {
        const int fits = platform::scaleThatFits(k, LargestWindow, area, TitleBarAllowance);
        if (fits < k) {
            measured.askedScale = k;
            measured.shownScale = k = fits;
            measured.freeArea = area;
        }
    }
    platform::requestDisplayScale(k);
    return measured;
}

void rememberStartChoices(const StartOptions& options, const ScreenMeasure& screen)
{
    if (!options.language.isEmpty())
        platform::rememberLanguage(options.language);
    if (options.scale > 0)
        platform::rememberCommandLineScale(options.scale);
    else if (options.forgetScale)
        platform::rememberCommandLineScale(0);
    platform::rememberAvailableScreen(screen.signature, screen.area);
}

void printError(const QString& message)
{
    std::fputs(QStringLiteral("kuronemu: %1\n").arg(message).toLocal8Bit().constData(), stderr);
}

// Whether the windowing platform Qt is about to load can reach a display. Qt aborts when it cannot;
// the player gets a sentence instead. Platforms that need no display (offscreen, a test's) pass.
bool displayReachable()
{
    const QString platformName = platform::requestedPlatformName();
    const bool x = !qEnvironmentVariableIsEmpty("DISPLAY");
    bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (!wayland && !qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        wayland = QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/wayland-0"));
    if (platformName.isEmpty())
        return x || wayland;
    if (platformName == QLatin1String("xcb"))
        return x;
    if (platformName.startsWith(QLatin1String("wayland")))
        return wayland;
    return true;
}

// The language is needed before the command line is read, for its help and its messages; a translation
// needs an application object, so a plain one serves until the real one exists.
std::unique_ptr<QCoreApplication> startLanguage(const QString& language, int& argc, char** argv)
{
    if (language == platform::Japanese)
        return nullptr;
    auto early = std::make_unique<QCoreApplication>(argc, argv);
    platform::installLanguage(language);
    return early;
}

// Runs once, just after the first window has painted: what the title does not need waits until the
// player sees it. A window paints while its exposure is handled, whatever it holds (a full-screen view
// included), so the exposure stands for the paint.
class AfterFirstPaint : public QObject {
public:
    explicit AfterFirstPaint(std::function<void()> then) : then_(std::move(then)) { qApp->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Expose && then_ && watched->isWindowType()
            && static_cast<QWindow*>(watched)->isExposed()) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, qApp, std::exchange(then_, nullptr));
        }
        return false;
    }

private:
    std::function<void()> then_;
};

// KURONEMU_STARTUP_MARK=1, for measuring the start: the times of its steps go to the error output and the
// program ends as soon as the title has painted.
class StartupMarks {
public:
    StartupMarks() : on_(qEnvironmentVariableIsSet("KURONEMU_STARTUP_MARK")) { clock_.start(); }
    void mark(const char* what)
    {
        if (on_)
            std::fprintf(stderr, "kuronemu start: %6.1f ms %s\n", double(clock_.nsecsElapsed()) / 1e6, what);
    }
    void endIfMeasuring()
    {
        if (!on_)
            return;
        mark("title painted");
        std::fflush(stderr);
        std::_Exit(0);
    }

private:
    bool on_;
    QElapsedTimer clock_;
};

} // namespace

int main(int argc, char** argv)
{
    StartupMarks marks;
    const QStringList arguments = argumentsOf(argc, argv);
    const QString language = platform::chooseLanguage(platform::languageArgument(arguments));
    std::unique_ptr<QCoreApplication> early = startLanguage(language, argc, argv);
    const ParsedCommandLine commandLine = parseCommandLine(arguments);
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
    const bool watching = !options.replayFile.isEmpty();
    ScreenMeasure screen; // what measuring the screen found, kept only if a game starts
    if (!options.verifyReplayFile.isEmpty()) {
        // A recording is checked on a play session alone: no window, no display, no platform plugin. The
        // application that holds the player's language, when there is one, is the one that answers.
        const std::unique_ptr<QCoreApplication> app = early ? std::move(early) : std::make_unique<QCoreApplication>(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("kuronemu"));
        QCoreApplication::setOrganizationName(QStringLiteral("kuronemu"));
        QCoreApplication::setApplicationVersion(programVersion());
        platform::rnd().seedFromTimeOfDay();
        platform::decorationRnd().seedFromTimeOfDay();
        return verifyReplayFile(options.verifyReplayFile);
    }
    if (packCommandRequested(options)) {
        // The stage pack commands need no display, whatever the session says.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        if (watching) {
            // A recording that cannot be read is told here, before any window opens.
            const replay::ReadResult read = replay::readReplayFile(options.replayFile);
            if (!read.replay) {
                printError(read.error);
                return CommandLineErrorExitCode;
            }
        }
        if (!displayReachable()) {
            printError(QCoreApplication::translate("CommandLine", "画面（ディスプレイ）につながらないので、窓を開けません。"
                                      "デスクトップの中から起動してください（DISPLAY も WAYLAND_DISPLAY もありません）。"));
            return 1;
        }
        early.reset(); // measuring the screen makes an application object of its own
        screen = chooseDisplayScale(options, argc, argv);
    }

    early.reset();
    marks.mark("before the application");
    QApplication app(argc, argv);
    platform::useQtDialogs();
    marks.mark("application made");
    // Runs before the application object goes, on every way out of main.
    struct ReleaseSoundsFirst {
        ~ReleaseSoundsFirst() { platform::releaseSounds(); }
    } releaseSoundsFirst;
    QApplication::setApplicationName(QStringLiteral("kuronemu"));
    QApplication::setOrganizationName(QStringLiteral("kuronemu"));
    QApplication::setApplicationVersion(programVersion()); // recorded games name the version that made them
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kuronemu.kuronemu"));
    platform::installLanguage(language);
    if (screen.askedScale > 0)
        printError(QCoreApplication::translate("CommandLine", "%1 倍では窓が画面（%2×%3）に収まらないため、%4 倍で表示します。")
                       .arg(screen.askedScale)
                       .arg(screen.freeArea.width())
                       .arg(screen.freeArea.height())
                       .arg(screen.shownScale));
    platform::installWindowFonts();
    platform::installWholePixelPointer();
    platform::rnd().seedFromTimeOfDay();
    platform::decorationRnd().seedFromTimeOfDay();
    // The screens of the game itself: what one of them opens in full screen is shown there too.
    const auto fullScreenWindows = [](const QWidget* w) {
        return qobject_cast<const TitleWindow*>(w) || qobject_cast<const game::PlayWindow*>(w) ||
               qobject_cast<const HallOfFame*>(w) || qobject_cast<const replay::ReplayBrowser*>(w) ||
               qobject_cast<const EndingWindow*>(w) || qobject_cast<const online::OnlineWindow*>(w);
    };
    if (!options.dataDir.isEmpty()) {
        const QString refused =
            platform::useDataDirOption(options.dataDir, {stagefiles::MapFileName, stagefiles::RosterFileName});
        if (!refused.isEmpty()) {
            printError(refused);
            return CommandLineErrorExitCode;
        }
    }
    // Watching needs the data folder too: a practice taken over is saved with every other recording.
    const QString problem = !options.dataDir.isEmpty()
                                ? QString()
                                : platform::chooseDataDir({stagefiles::MapFileName, stagefiles::RosterFileName});
    if (watching) {
        if (problem.isEmpty())
            completeInterruptedSaves();
        setStartingWatchSpeed(options.replaySpeed);
        installFullScreenSwitch(fullScreenWindows, options.fullscreen);
        const int code = watchReplayFile(options.replayFile);
        releaseFullScreenSwitch();
        return code;
    }
    if (fileReportRequested())
        return reportFiles(problem, {stagefiles::MapFileName, stagefiles::RosterFileName});
    if (packCommandRequested(options))
        return runPackCommand(options, problem);
    // One game per data folder: a second start (a double click in a menu) shows the running one instead.
    platform::SingleInstance instance;
    if (instance.claim(platform::dataDir()) == platform::SingleInstance::Start::Second)
        return 0;
    instance.onAnotherStart = platform::bringWindowsToFront;
    // The whole command line is accepted and a game is to be played: only now is the choice kept.
    rememberStartChoices(options, screen);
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

    // The player's keys, pad buttons and volume; M mutes from every window.
    platform::applyPlayerSettingsAtStart();
    platform::installMuteKey();
    platform::installFocusReturn();
    wireScreens();
    installFullScreenSwitch(fullScreenWindows, options.fullscreen || platform::rememberedFullScreen());
    setStartingWatchSpeed(options.replaySpeed);
    marks.mark("settings read");
    // Pads drive every window as keys; without SDL's game controllers the keyboard alone does. Looking
    // for pads takes a while, and so does opening the sound module: the first window is shown first.
    std::unique_ptr<platform::Gamepads> pads;
    const AfterFirstPaint afterFirstPaint([&] {
        marks.endIfMeasuring();
        pads = std::make_unique<platform::Gamepads>();
        platform::prepareSound();
        // Runs an earlier start could not send go now; without any, the network code stays unloaded.
        sendQueuedRuns();
    });
    if (options.replayBrowser)
        openReplayBrowser(false); // closing it ends the program
    else if (options.online)
        openOnline(false);
    else
        screens::showTitle();
    marks.mark("title shown");
    return app.exec();
}
