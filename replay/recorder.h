// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Records the game on a play screen: it hears every input and every tagged timer, answers the screen's
// stage reads from the data folder while noting what it read, and keeps a fingerprint of the state every
// so often. When the game ends, the whole record is handed on (to be saved, or checked by a test).

#include "replayfile.h"

#include <functional>

namespace game {
class PlaySession;
struct GameStart;
}

namespace replay {

class Recorder {
public:
    explicit Recorder(game::PlaySession& session);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Call just before the screen's load(): notes where the game begins and the generator's state.
    void begin(const game::GameStart& start);
    // Goes on recording a game that began as soFar (a recording played up to here, ticks play ticks in).
    // Stages the game reaches from here are taken from source as it recorded them, where it holds them.
    void continueFrom(const Replay& soFar, int ticks, const Replay& source);
    // Heard when a game ends, with its whole record.
    std::function<void(const Replay&)> onFinished;
    const Replay& current() const { return r_; }

private:
    void timerFired(int tag);
    void addInput(const game::PlayInput& in);
    void flushCheck();
    void ended(game::GameEnd how);

    game::PlaySession& w_;
    Replay r_;
    // The recording a practice game branched from: its stages as they were played, for the stages the
    // practice reaches that the recording so far has not.
    std::map<int16_t, game::StageRecords> sourceStages_;
    std::map<int16_t, int16_t> sourceNextStage_;
    bool recording_ = false;
    int ticks_ = 0;
    bool checkDue_ = false;
};

// Where recordings are kept: "replays" in the data folder, at most KeptReplays of them.
constexpr int KeptReplays = 50;
QString replayFolder();
// Removes the oldest recordings beyond the KeptReplays newest, leaving kept and renamed ones alone and
// never the one just written (a file name in the folder).
void pruneReplays(const QString& folder, const QString& justWritten = {});
// Saves a finished game as "replays/yyyyMMdd-hhmmss-sNN.rep" ("-p" before ".rep" for practice) and prunes.
// Returns the path written, or an empty string when the folder or file could not be written.
QString saveReplay(const Replay& r);

} // namespace replay
