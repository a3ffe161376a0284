// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows.h"

#include "replaymode.h"

#include "common/screens.h"
#include "editor/editorwindow.h"
#include "frontend/endingwindow.h"
#include "frontend/titlewindow.h"
#include "frontend/settingswindow.h"
#include "game/playwindow.h"
#include "online/onlinewindow.h"
#include "online/sender.h"
#include "online/store.h"
#include "platform/core/dialogs.h"
#include "platform/media/playersettings.h"
#include "replay/browser.h"
#include "scores/halloffame.h"
#include "scores/ranking.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QIcon>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Windows are let go when the event loop ends, while the application object still exists.
std::vector<std::function<void()>>& releases()
{
    static std::vector<std::function<void()>> r;
    return r;
}

template <typename W>
W& window()
{
    static std::unique_ptr<W> w;
    if (!w) {
        w = std::make_unique<W>();
        releases().push_back([] { w.reset(); });
    }
    return *w;
}

template <typename W>
void open()
{
    W& w = window<W>();
    w.load();
    w.show();
    w.raise();
    w.activateWindow();
}

// Screens hand over by closing their own window and showing the next, sometimes in that order: the
// program ends only when, once the hand-over is done, no window is left showing.
class EndWhenNoWindowShows : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Hide && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            QTimer::singleShot(0, qApp, [this] {
                if (handingOver > 0)
                    return;
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->isVisible())
                        return;
                QApplication::quit();
            });
        return false;
    }
    // While above 0, a screen is away for a while and comes back by itself (the list while a recording
    // from it is watched): no window showing then is no end.
    int handingOver = 0;
};

EndWhenNoWindowShows& ender()
{
    static EndWhenNoWindowShows e;
    return e;
}

// A problem of the sender waits for the title: no box ever stops a game in play.
QString& senderNotice()
{
    static QString notice;
    return notice;
}

online::RunSender& runSender()
{
    static std::unique_ptr<online::RunSender> sender;
    if (!sender) {
        sender = std::make_unique<online::RunSender>();
        sender->onProblem = [](const QString& text) { senderNotice() = text; };
        releases().push_back([] { sender.reset(); });
    }
    return *sender;
}

void tellSenderNotice()
{
    if (senderNotice().isEmpty())
        return;
    const QString text = std::exchange(senderNotice(), QString());
    QTimer::singleShot(0, qApp, [text] { platform::dialogs().message(text, QString(), false); });
}

} // namespace

void sendQueuedRuns()
{
    const platform::PlayerSettings s = platform::currentPlayerSettings();
    if (!s.sendRuns || s.serverAddress.isEmpty() || online::queuedRuns().isEmpty())
        return;
    runSender().kick();
}

void openOnline(bool backToTitle)
{
    online::OnlineWindow& w = window<online::OnlineWindow>();
    w.watch = [](const QString& path) {
        ++ender().handingOver;
        watchReplayFile(path);
        --ender().handingOver;
    };
    w.closed = backToTitle ? std::function<void()>([] { screens::showTitle(); }) : std::function<void()>();
    w.load();
    w.show();
    w.raise();
    w.activateWindow();
    tellSenderNotice();
}

void openReplayBrowser(bool backToTitle)
{
    replay::ReplayBrowser& b = window<replay::ReplayBrowser>();
    b.watch = [](const QString& path) {
        // Closing the watch screen, or the practice game taken over in it, comes back to the list.
        ++ender().handingOver;
        watchReplayFile(path);
        --ender().handingOver;
    };
    b.closed = backToTitle ? std::function<void()>([] { screens::showTitle(); }) : std::function<void()>();
    b.load();
    b.show();
    b.raise();
    b.activateWindow();
}

void releaseScreens()
{
    for (auto it = releases().rbegin(); it != releases().rend(); ++it)
        (*it)();
    releases().clear();
}

void wireScreens()
{
    QApplication::setQuitOnLastWindowClosed(false);
    qApp->installEventFilter(&ender());

    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { releaseScreens(); });

    auto& h = screens::handlers();
    h.showTitle = [] {
        window<TitleWindow>().open();
        tellSenderNotice();
    };
    h.titleForPlacing = [] { return window<TitleWindow>().forPlacing(); };
    h.showPlay = [] {
        if (recordGamesOn(window<game::PlayWindow>()))
            releases().push_back([] { stopRecording(); });
        beginRecording();
        open<game::PlayWindow>();
    };
    h.showHallOfFame = [](int16_t newRank) {
        HallOfFame& w = window<HallOfFame>();
        w.load(newRank);
        w.show();
        w.raise();
        w.activateWindow();
    };
    h.showEditor = [] { open<editor::EditorWindow>(); };
    h.showEnding = [] { open<EndingWindow>(); };
    h.rankingEntry = [](int32_t score) { scores::rankingEntry(score); };
    h.gameOverOnStage = [](int16_t stage) { raiseContinueLimit(stage); };
    h.quit = [] { QApplication::exit(0); };
    h.showTestPlay = [](const screens::TestStage& t) {
        game::PlayWindow& w = window<game::PlayWindow>();
        w.loadTestPlay(t);
        w.show();
        w.raise();
        w.activateWindow();
    };
    h.testPlayEnded = [] { window<editor::EditorWindow>().testPlayEnded(); };
    h.showReplays = [] { openReplayBrowser(true); };
    h.showOnline = [] { openOnline(true); };
    // Made anew at every opening: it starts from the settings as they are then.
    h.showSettings = [](QWidget* opener) {
        auto* w = new SettingsWindow(opener);
        w->show();
    };
}
