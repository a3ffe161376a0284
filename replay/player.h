// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays a recorded game again on a play session: the same stages, the same random state, the same inputs
// between the same timer fires. Checked at full speed (no waiting between fires), or watched at the pace
// it was played; either way the fingerprints along the way and the ending must match the recording.
//
// A watched recording can be paused, stepped one play tick at a time, sped up or slowed down, restarted,
// and moved to the next or previous stage start or death. All of that is presentation: a move backwards
// plays the recording again from its start at full speed, so the game itself always runs the same way.
// Taking over hands the game to the player at the moment reached, as a practice game.

#include "replayfile.h"

#include "platform/media/sound.h"

#include <QElapsedTimer>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <set>

class QEventLoop;

namespace game {
class PlaySession;
}
namespace platform {
class VirtualClock;
}

namespace replay {

class Recorder;

struct Outcome {
    bool matches = false; // every fingerprint and the ending agree with the recording
    QString problem;      // Japanese: where the game and the recording went apart
    std::optional<Ending> ending; // how the game played here ended, when it did
    int ticks = 0;
    bool tookOver = false; // the player took the game over; the outcome then only tells how it ended
    bool stopped = false;  // the watcher stopped it before its end (Esc, or the window closed)
};

// The keys of the small pad a watched recording shows: held as the recording says.
enum PadKey { PadLeft, PadUp, PadRight, PadDown, PadSpace, PadKeys };

// What the viewer shows besides the game.
struct ViewState {
    int tick = 0;          // play ticks so far
    int stage = 0;         // the stage on the screen
    int64_t totalTicks = 0; // in the whole recording
    int speed = 0;         // a power of two: -2 is ×¼, 3 is ×8
    bool paused = false;
    std::array<bool, PadKeys> held{};
};

// Speeds as powers of two, and how they are shown ("×¼" … "×8").
constexpr int SlowestSpeed = -2, FastestSpeed = 3;
QString speedText(int power);

// Landing places for moving through a recording: the tick counts at which stages start, and a little
// before each death (so that a player may take over in time). Sorted, without repeats, 0 first.
std::vector<int64_t> seekMarks(const Replay& r);
constexpr int TicksBeforeDeath = 40; // about three seconds

class Player {
public:
    enum class Pace { Full, Real };
    // The session's timers must run on clock (made while it lived). A session is played again from a
    // fresh play state on every pass, so any session will do, shown or not.
    Player(game::PlaySession& session, platform::VirtualClock& clock, const Replay& r, Pace pace);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Loads the screen and runs the recording to its end.
    Outcome run();
    // Ends a watched replay early (Esc); the outcome then says it was stopped.
    void stop();

    // Viewer controls; each takes effect at the next event of the recording.
    void setSpeed(int power);
    int speed() const { return speed_; }
    void setPaused(bool paused);
    bool paused() const { return paused_; }
    void stepTick();             // while paused: on by one play tick
    void stepBack();             // while paused: back by one play tick
    void seek(int direction);    // +1 the next mark, -1 the one before
    // To this many play ticks, at full speed without waiting; backwards plays again from the start on
    // the same session. 0 is a restart.
    void seekToTick(int64_t tick);
    // Hands the game to the player from this moment: the recording's keys are let go, the screen takes
    // keys again and its timers run in real time; the game from here on is recorded as a practice game
    // that begins with the recording up to here. practiceFrom names the recording.
    void takeOver(const QString& practiceFrom);
    bool tookOver() const { return live_; }
    // During a practice: it ends here (and is kept, as any practice game), and a new one begins from the
    // same moment of the recording, the same state exactly.
    void restartPractice();

    // Real time for a watched recording. A test gives its own, in which a sleep passes at once; sleep
    // with a negative time waits until the watcher does something (or, after a take-over, any event).
    struct RealTime {
        std::function<qint64()> now;
        std::function<void(qint64 ms)> sleep;
    };
    void setRealTime(RealTime t) { realTime_ = std::move(t); }

    ViewState view() const;
    // Heard after every play tick a watcher sees (not while moving at full speed).
    std::function<void()> onView;
    // Heard as each pass through the recording has loaded the session: the screen showing it opens.
    std::function<void()> onPassBegun;
    // Heard with the practice game's recording when it ends.
    std::function<void(const Replay&)> onPracticeFinished;

    // The recording up to the moment reached: what a practice game begins with.
    Replay recordingSoFar() const;

private:
    // Sound passes through only while watched at ×1.
    class GatedSound : public platform::Sound {
    public:
        platform::Sound* through = nullptr;
        bool open = true;
        void play(const QString& fileName, bool noStop) override
        {
            if (open && through)
                through->play(fileName, noStop);
        }
        void setLevel(float level) override
        {
            if (through)
                through->setLevel(level);
        }
    };

    void beginPass();
    bool step();
    bool liveStep();
    void diverge(const QString& why);
    void waitUntilDue(int tag);
    qint64 realNow() const;
    qint64 realLeft(qint64 virtualDue) const;
    void sleep(qint64 ms);
    bool dueNow(qint64 virtualDue);
    void reanchor();
    void ended(game::GameEnd how);
    void track(const game::PlayInput& in);
    bool seeking() const { return seekTick_ >= 0; }
    void wake();
    void updateSound();
    void startLive();
    void hookSession();
    void backToTakeOver();

    game::PlaySession& w_;
    platform::VirtualClock& clock_;
    const Replay& r_;
    Pace pace_;
    size_t next_ = 0;
    int firedOfNext_ = 0;
    bool done_ = false;
    bool stopped_ = false;
    bool closing_ = false;
    int idleSteps_ = 0;
    bool closeAsRecorded_ = false; // the recorded game ended with its window closed here
    Outcome out_;
    QElapsedTimer real_;
    qint64 virtualAnchor_ = 0;
    qint64 realAnchor_ = 0;
    QEventLoop* waiting_ = nullptr;
    RealTime realTime_;

    int speed_ = 0;
    bool paused_ = false;
    int stepsAllowed_ = 0;
    int64_t seekTick_ = -1;    // moving at full speed until this many play ticks
    int64_t restartTo_ = -1;   // the pass ends and the next one moves to this tick
    int64_t totalTicks_ = 0;
    std::vector<int64_t> marks_;
    std::array<bool, PadKeys> held_{};
    GatedSound gate_;
    platform::Sound* soundBefore_ = nullptr;

    std::set<int16_t> stagesRead_;   // this pass: the stages the game has been played on so far
    std::set<int16_t> clearedSoFar_; // this pass: the stages cleared so far
    bool takeOverAsked_ = false;
    bool restartPracticeAsked_ = false;
    // Where the take-over happened, in the recording's events (the next one and how many of its fires were
    // played) and in play ticks; a practice started again goes on from exactly there.
    size_t takeOverNext_ = 0;
    int takeOverFired_ = 0;
    int takeOverTick_ = -1;
    bool retaking_ = false;
    QString practiceFrom_;
    bool live_ = false;
    std::unique_ptr<Recorder> practice_;
};

// One line for a checked replay: score, stage, how it ended, the final fingerprint, and the verdict.
QString verdictLine(const Outcome& o);

} // namespace replay
