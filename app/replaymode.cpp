#include "replaymode.h"

#include "game/frmmain.h"
#include "platform/dialogs.h"
#include "platform/silent.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "replay/player.h"
#include "replay/recorder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextStream>
#include <cstdio>
#include <memory>

namespace {

// While a replay is watched, the keyboard and mouse belong to it: Esc ends it, the rest does nothing.
class WatchKeys : public QObject {
public:
    explicit WatchKeys(replay::Player& p) : p_(p) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape)
                p_.stop();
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
    replay::Player& p_;
};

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
        game::FrmMain screen;
        replay::Player player(screen, clock, *read.replay, replay::Player::Pace::Full);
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
        platform::dialogs().message(read.error, QStringLiteral("ruzoクロネム"), false);
        return 2;
    }
    platform::VirtualClock clock;
    game::FrmMain screen;
    replay::Player player(screen, clock, *read.replay, replay::Player::Pace::Real);
    WatchKeys keys(player);
    qApp->installEventFilter(&keys);
    const replay::Outcome o = player.run();
    qApp->removeEventFilter(&keys);
    QTextStream(stdout) << replay::verdictLine(o) << '\n';
    return 0;
}

void recordGamesOn(game::FrmMain& screen)
{
    recorder() = std::make_unique<replay::Recorder>(screen);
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
