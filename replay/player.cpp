// SPDX-License-Identifier: GPL-3.0-or-later
#include "player.h"

#include "recorder.h"
#include "statehash.h"

#include "common/screens.h"
#include "game/playsession.h"
#include "platform/media/keys.h"
#include "platform/core/random.h"
#include "platform/core/timer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace replay {

namespace {
constexpr int StageStartTag = 1, TickTag = 2, DeathTag = 4, NextStageTag = 6;
// Behind by more than this (a slow machine, a pause of the game itself), the watcher does not catch up.
constexpr qint64 MaxLagMs = 250;

int padKeyOf(int code)
{
    namespace key = platform::key;
    switch (code) {
    case key::Left: case key::Pad4: return PadLeft;
    case key::Up: case key::Pad8: return PadUp;
    case key::Right: case key::Pad6: return PadRight;
    case key::Down: case key::Pad2: return PadDown;
    case key::Space: return PadSpace;
    default: return -1;
    }
}
} // namespace

QString speedText(int power)
{
    switch (power) {
    case -2: return QStringLiteral("×¼");
    case -1: return QStringLiteral("×½");
    default: return QStringLiteral("×%1").arg(1 << std::clamp(power, 0, 30));
    }
}

std::vector<int64_t> seekMarks(const Replay& r)
{
    std::vector<int64_t> marks{0};
    int64_t ticks = 0, stageStart = 0;
    int lastTag = 0;
    // The first stage starts on its own timer; every later start, after a clear or a death, on the second
    // of the two fires of the next-stage timer (the first takes the message away).
    int64_t nextStageFires = 0;
    for (const Event& e : r.events) {
        if (e.kind != Event::Timer)
            continue;
        if (e.tag == StageStartTag && lastTag != StageStartTag) {
            stageStart = ticks;
            marks.push_back(ticks);
        } else if (e.tag == DeathTag && lastTag != DeathTag) {
            marks.push_back(std::max(stageStart, ticks - TicksBeforeDeath));
        } else if (e.tag == NextStageTag) {
            const int64_t before = nextStageFires;
            nextStageFires += e.count;
            if (nextStageFires / 2 > before / 2) {
                stageStart = ticks;
                marks.push_back(ticks);
            }
        }
        if (e.tag == TickTag)
            ticks += e.count;
        lastTag = e.tag;
    }
    std::sort(marks.begin(), marks.end());
    marks.erase(std::unique(marks.begin(), marks.end()), marks.end());
    return marks;
}

Player::Player(game::PlaySession& screen, platform::VirtualClock& clock, const Replay& r, Pace pace)
    : w_(screen), clock_(clock), r_(r), pace_(pace), marks_(seekMarks(r))
{
    for (const Event& e : r_.events)
        if (e.kind == Event::Timer && e.tag == TickTag)
            totalTicks_ += e.count;
    hookSession();
}

// The recording answers the session's stage reads and hears its end; the session's own keys are off.
void Player::hookSession()
{
    w_.readStage = [this](int16_t stage) {
        const auto it = r_.stages.find(stage);
        stagesRead_.insert(stage);
        if (it != r_.stages.end())
            return it->second;
        diverge(QCoreApplication::translate("ReplayCheck", "ステージ %1 が記録にありません").arg(stage));
        return game::StageRecords{};
    };
    w_.stageAfter = [this](int16_t cleared) {
        const auto it = r_.nextStage.find(cleared);
        clearedSoFar_.insert(cleared);
        if (it != r_.nextStage.end())
            return it->second;
        diverge(QCoreApplication::translate("ReplayCheck", "ステージ %1 の次が記録にありません").arg(cleared));
        return cleared;
    };
    w_.onEnd = [this](game::GameEnd how) { ended(how); };
    w_.onInput = nullptr;
    w_.inputsScripted = true;
}

Player::~Player()
{
    clock_.setScript(nullptr);
    practice_.reset();
    w_.readStage = nullptr;
    w_.stageAfter = nullptr;
    w_.onEnd = nullptr;
    w_.onInput = nullptr;
    w_.inputsScripted = false;
}

void Player::beginPass()
{
    stagesRead_.clear();
    clearedSoFar_.clear();
    next_ = 0;
    firedOfNext_ = 0;
    done_ = false;
    closing_ = false;
    idleSteps_ = 0;
    closeAsRecorded_ = false;
    out_ = {};
    held_ = {};
    stepsAllowed_ = 0;
    reanchor();
    updateSound();
}

Outcome Player::run()
{
    // A recorded game hands over to nothing: no ranking entry, no ending, no title.
    const screens::Unwired unwired;
    const platform::Timer::FireObserver observer = platform::Timer::fireObserver();
    soundBefore_ = &platform::sound();
    gate_.through = soundBefore_;
    platform::setSound(&gate_);

    clock_.setScript([this] { return step(); });
    real_.start();
    // Every pass draws the same pictures (the ground, the graves), so a move back shows what playing showed.
    const uint64_t decorationState = platform::decorationRnd().state();
    for (;;) {
        platform::decorationRnd().setState(decorationState);
        platform::rnd().setState(r_.randomState);
        // Every pass begins from the same state as a session never played, whatever the last pass left.
        w_.state() = game::PlayState{};
        w_.state().GodMode = r_.godMode;
        beginPass();
        w_.load(game::GameStart{r_.startStage, r_.reverse});
        if (onPassBegun)
            onPassBegun();
        while (!done_ && clock_.step()) {
        }
        const bool again = restartTo_ >= 0 && !stopped_ && !live_;
        if (!closing_) {
            closeAsRecorded_ = closeAsRecorded_ || (!stopped_ && !live_ && out_.problem.isEmpty()
                                                    && next_ >= r_.events.size() && r_.ending
                                                    && r_.ending->how == game::GameEnd::Closed);
            closing_ = true;
            // Going round again, the session stops but its screen stays open.
            if (again)
                w_.closed();
            else
                w_.requestClose();
        }
        if (!again)
            break;
        // Moving backwards: the same recording from its start, at full speed up to the tick asked for
        // (again to the take-over, for a practice started again).
        seekTick_ = retaking_ ? totalTicks_ + 1 : restartTo_ > 0 ? restartTo_ : -1;
        restartTo_ = -1;
    }
    clock_.setScript(nullptr);
    practice_.reset();
    platform::Timer::setFireObserver(observer);
    platform::setSound(soundBefore_);


    out_.tookOver = live_;
    out_.stopped = stopped_;
    if (live_) {
        out_.matches = false;
        out_.problem = QCoreApplication::translate("ReplayCheck", "途中から練習に切り替えました");
        return out_;
    }
    if (stopped_ && out_.problem.isEmpty())
        out_.problem = QCoreApplication::translate("ReplayCheck", "再生を途中で止めました");
    if (out_.problem.isEmpty() && !r_.ending)
        out_.problem = QCoreApplication::translate("ReplayCheck", "記録に終わりがありません");
    if (out_.problem.isEmpty() && !out_.ending)
        out_.problem = QCoreApplication::translate("ReplayCheck", "記録が尽きても、ゲームが終わりませんでした");
    if (out_.problem.isEmpty()) {
        const Ending& a = *out_.ending;
        const Ending& b = *r_.ending;
        if (a.how != b.how || a.score != b.score || a.stage != b.stage || a.hash != b.hash)
            out_.problem = QCoreApplication::translate("ReplayCheck", "終わりが記録と違います（記録：%1 %2 点 ステージ %3）")
                               .arg(endName(b.how)).arg(b.score).arg(b.stage);
    }
    if (out_.problem.isEmpty() && r_.ticks && *r_.ticks != out_.ticks)
        out_.problem = QCoreApplication::translate("ReplayCheck", "時の刻みの数が記録と違います（記録：%1）").arg(*r_.ticks);
    out_.matches = out_.problem.isEmpty();
    return out_;
}

void Player::stop()
{
    stopped_ = true;
    done_ = true;
    restartTo_ = -1;
    wake();
}

void Player::wake()
{
    if (waiting_)
        waiting_->quit();
}

void Player::reanchor()
{
    virtualAnchor_ = clock_.now();
    realAnchor_ = realNow();
}

void Player::updateSound()
{
    gate_.open = pace_ == Pace::Full || live_ || (speed_ == 0 && !seeking());
}

void Player::setSpeed(int power)
{
    speed_ = std::clamp(power, SlowestSpeed, FastestSpeed);
    reanchor();
    updateSound();
    wake();
    if (onView)
        onView();
}

void Player::setPaused(bool paused)
{
    paused_ = paused;
    stepsAllowed_ = 0;
    reanchor();
    wake();
    if (onView)
        onView();
}

void Player::stepTick()
{
    if (!paused_)
        return;
    ++stepsAllowed_;
    wake();
}

void Player::stepBack()
{
    if (paused_ && !live_ && out_.ticks > 0)
        seekToTick(out_.ticks - 1);
}

void Player::seekToTick(int64_t tick)
{
    if (live_ || done_)
        return;
    tick = std::clamp<int64_t>(tick, 0, totalTicks_);
    if (tick < out_.ticks || (tick == 0 && out_.ticks == 0 && next_ > 0)) {
        // Backwards: this pass ends here, and the next one plays from the start up to the tick.
        restartTo_ = tick;
        done_ = true;
        wake();
        return;
    }
    if (tick == out_.ticks)
        return;
    seekTick_ = tick;
    updateSound();
    wake();
}

void Player::seek(int direction)
{
    const int64_t now = out_.ticks;
    if (direction > 0) {
        const auto it = std::upper_bound(marks_.begin(), marks_.end(), now);
        if (it != marks_.end())
            seekToTick(*it);
        return;
    }
    // Just past a mark, the one before it is meant: a second's grace.
    const int64_t grace = 1000 / game::PlayState{}.TickInterval;
    int64_t target = 0;
    for (int64_t m : marks_)
        if (m < now - grace)
            target = m;
    seekToTick(target);
}

void Player::takeOver(const QString& practiceFrom)
{
    if (live_ || done_ || pace_ != Pace::Real)
        return;
    practiceFrom_ = practiceFrom;
    takeOverAsked_ = true;
    wake();
}

ViewState Player::view() const
{
    ViewState v;
    v.tick = out_.ticks;
    v.stage = w_.state().Stage;
    v.totalTicks = totalTicks_;
    v.speed = speed_;
    v.paused = paused_;
    v.held = held_;
    return v;
}

Replay Player::recordingSoFar() const
{
    Replay r;
    r.program = r_.program;
    r.recorded = r_.recorded;
    r.startStage = r_.startStage;
    r.reverse = r_.reverse;
    r.godMode = r_.godMode;
    r.randomState = r_.randomState;
    // Only the stages played so far: a practice lists the stages it was played on, like any game.
    for (int16_t stage : stagesRead_)
        if (const auto it = r_.stages.find(stage); it != r_.stages.end())
            r.stages.insert(*it);
    for (int16_t cleared : clearedSoFar_)
        if (const auto it = r_.nextStage.find(cleared); it != r_.nextStage.end())
            r.nextStage.insert(*it);
    r.events.assign(r_.events.begin(), r_.events.begin() + std::ptrdiff_t(std::min(next_, r_.events.size())));
    if (firedOfNext_ > 0 && next_ < r_.events.size()) {
        Event part = r_.events[next_];
        part.count = firedOfNext_;
        r.events.push_back(part);
    }
    r.practice = PracticeOrigin{practiceFrom_, out_.ticks};
    return r;
}

void Player::restartPractice()
{
    if (!live_ || done_)
        return;
    restartPracticeAsked_ = true;
    wake();
}

// The practice so far ends and is kept; the next pass plays the recording again at full speed to the
// moment of the take-over and hands over there once more.
void Player::backToTakeOver()
{
    restartPracticeAsked_ = false;
    closing_ = true;
    w_.closed(); // the practice game ends here, closed, and its recorder hands it on
    practice_.reset();
    hookSession();
    live_ = false;
    retaking_ = true;
    restartTo_ = takeOverTick_;
    done_ = true;
}

void Player::startLive()
{
    takeOverAsked_ = false;
    retaking_ = false;
    takeOverNext_ = next_;
    takeOverFired_ = firedOfNext_;
    takeOverTick_ = out_.ticks;
    live_ = true;
    paused_ = false;
    Replay soFar = recordingSoFar();
    soFar.program = QCoreApplication::applicationVersion();
    soFar.recorded = QDateTime::currentDateTime().toString(Qt::ISODate); // the practice game begins now
    practice_ = std::make_unique<Recorder>(w_);
    practice_->continueFrom(soFar, out_.ticks, r_);
    practice_->onFinished = [this](const Replay& r) {
        out_.ending = r.ending;
        if (onPracticeFinished)
            onPracticeFinished(r);
        done_ = true;
    };
    w_.inputsScripted = false;
    // The recording's keys are let go; the practice recording hears it, so it plays again the same way.
    for (int k = 0; k < PadKeys; ++k)
        if (held_[size_t(k)]) {
            const int codes[PadKeys] = {platform::key::Left, platform::key::Up, platform::key::Right,
                                        platform::key::Down, platform::key::Space};
            w_.apply({game::PlayInput::KeyUp, codes[k], 0});
        }
    held_ = {};
    reanchor();
    updateSound();
    if (onView)
        onView();
}

void Player::diverge(const QString& why)
{
    if (live_)
        return;
    if (out_.problem.isEmpty())
        out_.problem = why;
    done_ = true;
}

void Player::ended(game::GameEnd how)
{
    if (closing_ && !closeAsRecorded_)
        return; // the close that ends a stopped or broken replay is ours, not the game's
    if (how == game::GameEnd::Closed && !closing_) {
        // Someone closed the window (the viewer of a watched replay): watching stops here, whatever the
        // recording still holds. The game never closes its own window without ending first.
        stop();
        return;
    }
    const game::PlayState& s = w_.state();
    out_.ending = Ending{how, s.Score, s.Stage, stateHash(s, platform::rnd().state())};
    // The game hands over as it ends; anything the recording still holds would be a fault of the file.
    if (next_ < r_.events.size())
        diverge(QCoreApplication::translate("ReplayCheck", "ゲームが終わった後にまだ記録があります"));
    done_ = true;
}

void Player::track(const game::PlayInput& in)
{
    if (in.kind == game::PlayInput::FocusLost) {
        held_ = {};
        return;
    }
    if (in.kind != game::PlayInput::KeyDown && in.kind != game::PlayInput::KeyUp)
        return;
    const int k = padKeyOf(in.code);
    if (k >= 0)
        held_[size_t(k)] = in.kind == game::PlayInput::KeyDown;
}

// How long, in real time and at the watcher's speed, until the virtual time due comes.
qint64 Player::realLeft(qint64 virtualDue) const
{
    const double scale = live_ ? 1.0 : std::ldexp(1.0, -speed_);
    return realAnchor_ + qint64(double(virtualDue - virtualAnchor_) * scale) - realNow();
}

qint64 Player::realNow() const
{
    return realTime_.now ? realTime_.now() : real_.elapsed();
}

// Sleeps until ms have passed (for ever when negative) or a key of the watcher wakes it.
void Player::sleep(qint64 ms)
{
    if (realTime_.sleep) {
        realTime_.sleep(ms);
        return;
    }
    if (ms < 0 && live_) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return;
    }
    QEventLoop loop;
    if (ms >= 0)
        QTimer::singleShot(int(ms), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    waiting_ = &loop;
    loop.exec();
    waiting_ = nullptr;
}

// True when it is time for the virtual time due; false after a wait, to look again.
bool Player::dueNow(qint64 virtualDue)
{
    const qint64 left = realLeft(virtualDue);
    if (left < -MaxLagMs)
        reanchor();
    if (left <= 0)
        return true;
    sleep(left);
    return false;
}

void Player::waitUntilDue(int tag)
{
    for (;;) {
        if (done_ || takeOverAsked_ || seeking())
            return;
        if (paused_) {
            if (stepsAllowed_ > 0) {
                if (tag == TickTag)
                    --stepsAllowed_;
                reanchor();
                return;
            }
            sleep(-1);
            continue;
        }
        const qint64 due = clock_.dueOfTagged(tag);
        if (due < 0 || dueNow(due))
            return;
    }
}

// After the take-over: the screen's own timers, in real time, and the player's keys.
bool Player::liveStep()
{
    if (restartPracticeAsked_ && !done_) {
        backToTakeOver();
        return false;
    }
    if (done_) {
        if (!closing_) {
            closing_ = true;
            w_.requestClose();
        } else if (++idleSteps_ > 100000) {
            qFatal("a practice game that has ended is still being waited on");
        }
        return true;
    }
    const qint64 due = clock_.nextDueTime();
    if (due < 0) {
        // Nothing runs (the game waits for a key): sleep until an event comes.
        sleep(-1);
        reanchor();
        return true;
    }
    if (dueNow(due) && !done_ && clock_.nextDueTime() == due) {
        const bool tick = clock_.dueOfTagged(TickTag) == due;
        clock_.fireNext();
        // The practice's own ticks, for the bar and the source run's ghost.
        if (tick) {
            ++out_.ticks;
            if (onView)
                onView();
        }
    }
    return true;
}

// One step of the script: the next recorded event, or, once the game is over or went apart from the
// recording, closing the screen so that every wait inside it ends.
bool Player::step()
{
    if (live_)
        return liveStep();
    if (takeOverAsked_ && !done_) {
        startLive();
        return true;
    }
    if (!done_ && next_ >= r_.events.size()) {
        // The recording is spent: the game ended with it, or the window was closed right here.
        done_ = true;
        closeAsRecorded_ = r_.ending && r_.ending->how == game::GameEnd::Closed;
    }
    if (done_) {
        // Closing stops every timer of the screen, so each wait inside it ends; a wait that still asks
        // for more is answered with nothing.
        if (!closing_) {
            if (restartTo_ >= 0 && !stopped_)
                return false; // going round again: run() stops the session itself
            closing_ = true;
            w_.requestClose();
        } else if (++idleSteps_ > 100000) {
            qFatal("a replay that has ended is still being waited on");
        }
        return true;
    }
    if (retaking_ && next_ == takeOverNext_ && firedOfNext_ == takeOverFired_) {
        // Back at the moment of the take-over: the player has the game again.
        seekTick_ = -1;
        takeOverAsked_ = true;
        return true;
    }
    if (seeking() && out_.ticks >= seekTick_ && !retaking_) {
        seekTick_ = -1;
        reanchor();
        updateSound();
        if (onView)
            onView();
    }
    const Event& e = r_.events[next_];
    switch (e.kind) {
    case Event::Timer:
        if (pace_ == Pace::Real)
            waitUntilDue(e.tag);
        if (done_ || takeOverAsked_)
            return true;
        if (++firedOfNext_ >= e.count) {
            ++next_;
            firedOfNext_ = 0;
        }
        if (e.tag == TickTag)
            ++out_.ticks;
        if (!clock_.fireTagged(e.tag))
            diverge(QCoreApplication::translate("ReplayCheck", "%1 番目のタイマーが動いていないのに記録では動きました（%2 回目の時の刻み）")
                        .arg(e.tag).arg(out_.ticks));
        if (e.tag == TickTag && pace_ == Pace::Real && !seeking() && onView)
            onView();
        return true;
    case Event::Input:
        ++next_;
        track(e.input);
        w_.apply(e.input);
        return true;
    case Event::Check:
        ++next_;
        if (stateHash(w_.state(), platform::rnd().state()) != e.hash)
            diverge(QCoreApplication::translate("ReplayCheck", "%1 回目の時の刻みで、ゲームの状態が記録と違います").arg(out_.ticks));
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
