// SPDX-License-Identifier: GPL-3.0-or-later
#include "replaymode.h"

#include "game/frmmain.h"
#include "game/playsession.h"
#include "platform/dialogs.h"
#include "platform/silent.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "replay/browser.h"
#include "replay/player.h"
#include "replay/recorder.h"
#include "replay/watchoverlay.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTextStream>
#include <cstdio>
#include <memory>
#include <QCoreApplication>

namespace {

// While a replay is watched, the keyboard and mouse belong to the watcher's controls; once the player has
// taken the game over, they belong to the game.
class WatchKeys : public QObject {
public:
    WatchKeys(replay::Player& p, QString file) : p_(p), file_(std::move(file)) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (p_.tookOver())
            return false;
        switch (e->type()) {
        case QEvent::KeyPress:
            key(replay::watchControlKey(static_cast<QKeyEvent*>(e)));
            return true;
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
        case Qt::Key_Up: p_.setSpeed(p_.speed() + 1); break;
        case Qt::Key_Down: p_.setSpeed(p_.speed() - 1); break;
        case Qt::Key_PageDown: p_.seek(+1); break;
        case Qt::Key_PageUp: p_.seek(-1); break;
        case Qt::Key_Home: p_.seekToTick(0); break;
        case Qt::Key_Return:
        case Qt::Key_Enter: p_.takeOver(file_); break;
        default: break;
        }
    }

    replay::Player& p_;
    QString file_;
};

int& startingSpeed()
{
    static int speed = 0;
    return speed;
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
    platform::VirtualClock clock;
    game::FrmMain screen;
    replay::Player player(screen.session(), clock, *read.replay, replay::Player::Pace::Real);
    player.onPassBegun = [&screen] { screen.show(); };
    player.setSpeed(startingSpeed());
    replay::WatchOverlay overlay(&screen);
    player.onView = [&] { overlay.show(player.view(), player.tookOver()); };
    // A practice game is kept like any game, marked with the recording it began from.
    player.onPracticeFinished = [](const replay::Replay& r) { replay::saveReplay(r); };
    WatchKeys keys(player, QFileInfo(path).fileName());
    qApp->installEventFilter(&keys);
    const replay::Outcome o = player.run();
    qApp->removeEventFilter(&keys);
    QTextStream(stdout) << replay::verdictLine(o) << '\n';
    return 0;
}

void setStartingWatchSpeed(int power)
{
    startingSpeed() = power;
}

void recordGamesOn(game::FrmMain& screen)
{
    recorder() = std::make_unique<replay::Recorder>(screen.session());
    recorder()->onFinished = [](const replay::Replay& r) { replay::saveReplay(r); };
}

void stopRecording()
{
    recorder().reset();
}

void beginRecording()
{
    if (recorder())
        recorder()->begin();
}
