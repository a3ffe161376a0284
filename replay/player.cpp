#include "player.h"

#include "statehash.h"

#include "common/programvalues.h"
#include "common/screens.h"
#include "game/frmmain.h"
#include "platform/random.h"
#include "platform/timer.h"

#include <QEventLoop>
#include <QTimer>

namespace replay {

namespace {
constexpr int TickTag = 2;
}

Player::Player(game::FrmMain& screen, platform::VirtualClock& clock, const Replay& r, Pace pace)
    : w_(screen), clock_(clock), r_(r), pace_(pace)
{
    w_.readStage = [this](int16_t stage) {
        const auto it = r_.stages.find(stage);
        if (it != r_.stages.end())
            return it->second;
        diverge(QStringLiteral("ステージ %1 が記録にありません").arg(stage));
        return game::StageRecords{};
    };
    w_.stageAfter = [this](int16_t cleared) {
        const auto it = r_.nextStage.find(cleared);
        if (it != r_.nextStage.end())
            return it->second;
        diverge(QStringLiteral("ステージ %1 の次が記録にありません").arg(cleared));
        return cleared;
    };
    w_.onEnd = [this](game::GameEnd how) { ended(how); };
    w_.onInput = nullptr;
    w_.inputsScripted = true;
}

Player::~Player()
{
    clock_.setScript(nullptr);
    w_.readStage = nullptr;
    w_.stageAfter = nullptr;
    w_.onEnd = nullptr;
    w_.inputsScripted = false;
}

Outcome Player::run()
{
    // A recorded game hands over to nothing: no ranking entry, no ending, no title.
    const screens::Handlers saved = screens::handlers();
    screens::handlers() = {};
    ProgramValues& pv = programValues();
    const ProgramValues savedValues = pv;
    pv.StartStage = r_.startStage;
    pv.ReverseMode = r_.reverse;
    platform::rnd().setState(r_.randomState);
    w_.state().GodMode = r_.godMode;

    clock_.setScript([this] { return step(); });
    real_.start();
    virtualStart_ = clock_.now();
    w_.load();
    if (pace_ == Pace::Real)
        w_.show();
    while (!done_ && clock_.step()) {
    }
    if (!closing_) {
        closeAsRecorded_ = closeAsRecorded_ || (!stopped_ && out_.problem.isEmpty() && next_ >= r_.events.size()
                                                && r_.ending && r_.ending->how == game::GameEnd::Closed);
        closing_ = true;
        w_.close();
    }
    clock_.setScript(nullptr);

    pv = savedValues; // a replay changes nothing the program keeps, the continue limit included
    screens::handlers() = saved;

    if (stopped_ && out_.problem.isEmpty())
        out_.problem = QStringLiteral("途中で止めました");
    if (out_.problem.isEmpty() && !r_.ending)
        out_.problem = QStringLiteral("記録に終わりがありません");
    if (out_.problem.isEmpty() && !out_.ending)
        out_.problem = QStringLiteral("記録が尽きても、ゲームが終わりませんでした");
    if (out_.problem.isEmpty()) {
        const Ending& a = *out_.ending;
        const Ending& b = *r_.ending;
        if (a.how != b.how || a.score != b.score || a.stage != b.stage || a.hash != b.hash)
            out_.problem = QStringLiteral("終わりが記録と違います（記録：%1 %2 点 ステージ %3）")
                               .arg(endName(b.how)).arg(b.score).arg(b.stage);
    }
    out_.matches = out_.problem.isEmpty();
    return out_;
}

void Player::stop()
{
    stopped_ = true;
    done_ = true;
    if (waiting_)
        waiting_->quit();
}

void Player::diverge(const QString& why)
{
    if (out_.problem.isEmpty())
        out_.problem = why;
    done_ = true;
}

void Player::ended(game::GameEnd how)
{
    if (closing_ && !closeAsRecorded_)
        return; // the close that ends a stopped or broken replay is ours, not the game's
    const game::PlayState& s = w_.state();
    out_.ending = Ending{how, s.Score, s.Stage, stateHash(s, platform::rnd().state())};
    // The game hands over as it ends; anything the recording still holds would be a fault of the file.
    if (next_ < r_.events.size())
        diverge(QStringLiteral("ゲームが終わった後にまだ記録があります"));
    done_ = true;
}

void Player::waitUntilDue(int tag)
{
    const qint64 due = clock_.dueOfTagged(tag);
    if (due < 0)
        return;
    for (;;) {
        const qint64 left = (due - virtualStart_) - real_.elapsed();
        if (left <= 0 || done_)
            return;
        QEventLoop loop;
        QTimer::singleShot(int(left), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        waiting_ = &loop;
        loop.exec();
        waiting_ = nullptr;
    }
}

// One step of the script: the next recorded event, or, once the game is over or went apart from the
// recording, closing the screen so that every wait inside it ends.
bool Player::step()
{
    if (!done_ && next_ >= r_.events.size()) {
        // The recording is spent: the game ended with it, or the window was closed right here.
        done_ = true;
        closeAsRecorded_ = r_.ending && r_.ending->how == game::GameEnd::Closed;
    }
    if (done_) {
        // Closing stops every timer of the screen, so each wait inside it ends; a wait that still asks
        // for more is answered with nothing.
        if (!closing_) {
            closing_ = true;
            w_.close();
        } else if (++idleSteps_ > 100000) {
            qFatal("a replay that has ended is still being waited on");
        }
        return true;
    }
    const Event& e = r_.events[next_];
    switch (e.kind) {
    case Event::Timer:
        if (pace_ == Pace::Real)
            waitUntilDue(e.tag);
        if (done_)
            return true;
        if (++firedOfNext_ >= e.count) {
            ++next_;
            firedOfNext_ = 0;
        }
        if (e.tag == TickTag)
            ++out_.ticks;
        if (!clock_.fireTagged(e.tag))
            diverge(QStringLiteral("%1 番目のタイマーが動いていないのに記録では動きました（%2 回目の時の刻み）")
                        .arg(e.tag).arg(out_.ticks));
        return true;
    case Event::Input:
        ++next_;
        w_.apply(e.input);
        return true;
    case Event::Check:
        ++next_;
        if (stateHash(w_.state(), platform::rnd().state()) != e.hash)
            diverge(QStringLiteral("%1 回目の時の刻みで、ゲームの状態が記録と違います").arg(out_.ticks));
        return true;
    }
    return true;
}

QString verdictLine(const Outcome& o)
{
    QString line;
    if (o.ending)
        line = QStringLiteral("score %1 stage %2 %3 hash %4")
                   .arg(o.ending->score)
                   .arg(o.ending->stage)
                   .arg(endName(o.ending->how))
                   .arg(o.ending->hash, 16, 16, QLatin1Char('0'));
    else
        line = QStringLiteral("score - stage - unfinished hash -");
    line += o.matches ? QStringLiteral(" ticks %1 OK").arg(o.ticks)
                      : QStringLiteral(" ticks %1 MISMATCH: %2").arg(o.ticks).arg(o.problem);
    return line;
}

} // namespace replay
