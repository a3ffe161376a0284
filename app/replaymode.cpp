// SPDX-License-Identifier: GPL-3.0-or-later
#include "replaymode.h"

#include "windows.h"

#include "common/programvalues.h"
#include "game/playwindow.h"
#include "game/playsession.h"
#include "platform/core/dialogs.h"
#include "platform/media/silent.h"
#include "platform/media/sound.h"
#include "platform/desktop/surfacewidget.h"
#include "platform/core/timer.h"
#include "online/store.h"
#include "replay/browser.h"
#include "replay/eventlist.h"
#include "replay/runsurvey.h"
#include "replay/player.h"
#include "replay/recorder.h"
#include "replay/watchoverlay.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPoint>
#include <QTextStream>
#include <cstdio>
#include <memory>
#include <vector>
#include <optional>
#include <QCoreApplication>

namespace {

// While a replay is watched, the keyboard and mouse belong to the watcher's controls; once the player has
// taken the game over, they belong to the game.
class WatchKeys : public QObject {
public:
    WatchKeys(replay::Player& p, QString file, QObject* bar, replay::EventList& events)
        : p_(p), file_(std::move(file)), bar_(bar), events_(events)
    {
    }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (p_.tookOver()) {
            // F5 (a pad's left shoulder, which sends F3) starts the practice again from the same moment;
            // everything else is the game's.
            if (e->type() != QEvent::KeyPress)
                return false;
            const auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() != Qt::Key_F5 && k->key() != Qt::Key_F3)
                return false;
            if (!k->isAutoRepeat())
                p_.restartPractice();
            return true;
        }
        // The position line takes the watcher's clicks and drags, and the list of events, while it shows,
        // the keys.
        if (watched == bar_ || (watched->isWidgetType() && events_.isAncestorOf(static_cast<QWidget*>(watched))))
            return false;
        if (events_.isVisible() && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)) {
            if (e->type() == QEvent::KeyPress)
                events_.handleKey(static_cast<QKeyEvent*>(e));
            return true;
        }
        switch (e->type()) {
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            // Full screen and the sound are the program's keys, while watching as everywhere.
            if (k->key() == Qt::Key_F11 || k->key() == Qt::Key_M)
                return false;
            key(replay::watchControlKey(k));
            return true;
        }
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return true;
        default:
            return false;
        }
    }

private:
    void key(int k)
    {
        switch (k) {
        case Qt::Key_Escape: p_.stop(); break;
        case Qt::Key_Space: p_.setPaused(!p_.paused()); break;
        case Qt::Key_Right: p_.stepTick(); break;
        case Qt::Key_Left: p_.stepBack(); break;
        case Qt::Key_Up: p_.setSpeed(p_.speed() + 1); break;
        case Qt::Key_Down: p_.setSpeed(p_.speed() - 1); break;
        case Qt::Key_PageDown: p_.seek(+1); break;
        case Qt::Key_PageUp: p_.seek(-1); break;
        case Qt::Key_Home: p_.seekToTick(0); break;
        case Qt::Key_Return:
        case Qt::Key_Enter: p_.takeOver(file_); break;
        case Qt::Key_L:
        case Qt::Key_F3: // a pad's left shoulder
            pausedBeforeList_ = p_.paused();
            p_.setPaused(true);
            events_.open(p_.view().tick);
            break;
        default: break;
        }
    }

public:
    bool pausedBeforeList_ = false;

private:

    replay::Player& p_;
    QString file_;
    QObject* bar_;
    replay::EventList& events_;
};

int& startingSpeed()
{
    static int speed = 0;
    return speed;
}

replay::Player::RealTime& watchRealTime()
{
    static replay::Player::RealTime t;
    return t;
}

std::unique_ptr<replay::Recorder>& recorder()
{
    static std::unique_ptr<replay::Recorder> r;
    return r;
}

} // namespace

int verifyReplayFile(const QString& path)
{
    QTextStream out(stdout);
    const replay::ReadResult read = replay::readReplayFile(path);
    if (!read.replay) {
        QTextStream(stderr) << read.error << '\n';
        return 2;
    }
    platform::Silent silent;
    platform::setDialogs(&silent);
    platform::setSound(&silent);
    int code = 1;
    {
        platform::VirtualClock clock;
        clock.setEventsBetweenSteps(false); // a session alone posts no events
        game::BlindPlay play;
        replay::Player player(play.session, clock, *read.replay, replay::Player::Pace::Full);
        const replay::Outcome o = player.run();
        out << replay::verdictLine(o) << '\n';
        code = o.matches ? 0 : 1;
    }
    platform::setDialogs(nullptr);
    platform::setSound(nullptr);
    return code;
}

int watchReplayFile(const QString& path)
{
    const replay::ReadResult read = replay::readReplayFile(path);
    if (!read.replay) {
        platform::dialogs().message(read.error, QCoreApplication::translate("Game", "ruzoクロネム"), false);
        return 2;
    }
    // The watched game runs on a clock of its own, the watcher's pace laid over it (a test's clock, when
    // one runs already).
    std::optional<platform::VirtualClock> ownClock;
    if (!platform::VirtualClock::current())
        ownClock.emplace();
    platform::VirtualClock& clock = *platform::VirtualClock::current();
    const replay::RunSurvey survey = replay::surveyRun(*read.replay, clock);
    game::PlayWindow screen;
    replay::Player player(screen.session(), clock, *read.replay, replay::Player::Pace::Real);
    if (watchRealTime().now)
        player.setRealTime(watchRealTime());
    player.onPassBegun = [&screen] { screen.show(); };
    player.setSpeed(startingSpeed());
    replay::WatchOverlay overlay(&screen);
    replay::SourceGhost ghost(screen.screenView);
    ghost.setTrack(survey.heroCells);
    replay::EventList events(&screen);
    events.setEvents(survey.events);
    player.onView = [&] {
        overlay.show(player.view(), player.tookOver());
        if (player.tookOver())
            ghost.showAt(player.view().tick);
        else
            ghost.hide();
    };
    // A practice game is kept like any game, marked with the recording it began from.
    player.onPracticeFinished = [](const replay::Replay& r) {
        if (replay::saveReplay(r).isEmpty())
            platform::dialogs().message(
                QCoreApplication::translate("Replays", "練習のリプレイを保存できません：%1").arg(replay::replayFolder()),
                QCoreApplication::translate("Game", "ruzoクロネム"), false);
    };
    overlay.onSeek = [&player](int64_t tick) { player.seekToTick(tick); };
    WatchKeys keys(player, QFileInfo(path).fileName(), &overlay, events);
    events.onJump = [&](int64_t tick) {
        player.seekToTick(tick);
        player.setPaused(keys.pausedBeforeList_);
    };
    qApp->installEventFilter(&keys);
    const replay::Outcome o = player.run();
    qApp->removeEventFilter(&keys);
    QTextStream(stdout) << replay::verdictLine(o) << '\n';
    // Stopped by the watcher or taken over, it went as asked; a recording that went apart from the game,
    // or that holds no play to its end, is said plainly, as the check says it.
    if (o.tookOver || o.stopped || o.matches)
        return 0;
    platform::dialogs().message(QCoreApplication::translate("Replays", "このリプレイは、ゲームと食い違いました。\n%1").arg(o.problem),
                                QCoreApplication::translate("Game", "ruzoクロネム"), false);
    return 1;
}

void setWatchRealTime(replay::Player::RealTime t)
{
    watchRealTime() = std::move(t);
}

void setStartingWatchSpeed(int power)
{
    startingSpeed() = power;
}

bool recordGamesOn(game::PlayWindow& screen)
{
    if (recorder())
        return false;
    recorder() = std::make_unique<replay::Recorder>(screen.session());
    recorder()->onFinished = [](const replay::Replay& r) {
        // A copy goes to the online queue only when the player turned sending on.
        if (!online::queueFinishedRun(replay::saveReplay(r), r).isEmpty())
            sendQueuedRuns();
    };
    return true;
}

void stopRecording()
{
    recorder().reset();
}

void beginRecording()
{
    const ProgramValues& pv = programValues();
    if (recorder())
        recorder()->begin(game::GameStart{pv.StartStage, pv.ReverseMode});
}
