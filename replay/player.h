#pragma once
// Plays a recorded game again on a play screen: the same stages, the same random state, the same inputs
// between the same timer fires. Checked at full speed (no waiting between fires), or watched at the pace
// it was played; either way the fingerprints along the way and the ending must match the recording.

#include "replayfile.h"

#include <QElapsedTimer>
#include <QString>

class QEventLoop;

namespace game {
class FrmMain;
}
namespace platform {
class VirtualClock;
}

namespace replay {

struct Outcome {
    bool matches = false; // every fingerprint and the ending agree with the recording
    QString problem;      // Japanese: where the game and the recording went apart
    std::optional<Ending> ending; // how the game played here ended, when it did
    int ticks = 0;
};

class Player {
public:
    enum class Pace { Full, Real };
    // The screen's timers must run on clock (made while it lived).
    Player(game::FrmMain& screen, platform::VirtualClock& clock, const Replay& r, Pace pace);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Loads the screen and runs the recording to its end.
    Outcome run();
    // Ends a watched replay early (Esc); the outcome then says it was stopped.
    void stop();

private:
    bool step();
    void diverge(const QString& why);
    void waitUntilDue(int tag);
    void ended(game::GameEnd how);

    game::FrmMain& w_;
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
    qint64 virtualStart_ = 0;
    QEventLoop* waiting_ = nullptr;
};

// One line for a checked replay: score, stage, how it ended, the final fingerprint, and the verdict.
QString verdictLine(const Outcome& o);

} // namespace replay
