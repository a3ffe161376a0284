// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A recorded game as a versioned, line-based text file: where it began, the random generator's state,
// every stage it was played from, then every event in the order it happened (tagged timers firing, inputs)
// with a fingerprint of the state now and then, and how it ended. docs/replays.md describes the format.
// Files are untrusted: the reader checks every line and answers with the first fault.

#include "game/playinput.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace replay {

constexpr int FormatVersion = 2; // 2 added the length and practice lines; 1 is still read
constexpr qint64 MaxFileBytes = 64LL * 1024 * 1024;
// What one file may ask of a check, so that any file the reader accepts plays again in seconds: half a
// million timer fires is over nine hours of play ticks; a player's game has far fewer events than a
// million; a fingerprint comes after every CheckEveryTicks fires at most.
constexpr int MaxEvents = 1'000'000;
constexpr int MaxTimerTag = 15;
constexpr int64_t MaxTimerFires = 500'000;
constexpr int CheckEveryTicks = 100; // a fingerprint after every so many play ticks

struct Event {
    enum Kind : char { Timer = 't', Input = 'i', Check = 'h' };
    Kind kind = Timer;
    int tag = 0;     // Timer: which timer fired
    int count = 1;   // Timer: how many times in a row
    game::PlayInput input; // Input
    uint64_t hash = 0;     // Check
};

struct Ending {
    game::GameEnd how = game::GameEnd::Closed;
    int32_t score = 0;
    int16_t stage = 0;
    uint64_t hash = 0;
};

// A practice game began by taking over a recording: which file, and after how many of its play ticks.
struct PracticeOrigin {
    QString from; // the recording's file name
    int tick = 0;
};

struct Replay {
    QString program;  // the version that recorded it
    QString recorded; // when, as ISO date and time
    int16_t startStage = 1;
    bool reverse = false;
    bool godMode = false; // God mode outlives a game, so a game may begin with it
    uint64_t randomState = 0;
    std::map<int16_t, game::StageRecords> stages;
    std::map<int16_t, int16_t> nextStage; // cleared -> following, as the recording saw it
    std::vector<Event> events;
    std::optional<Ending> ending;
    std::optional<int64_t> ticks; // play ticks from start to end, when the recording says
    std::optional<PracticeOrigin> practice;
};

QByteArray writeReplay(const Replay& r);

struct ReadResult {
    std::optional<Replay> replay;
    QString error; // Japanese, naming the line, when replay is empty
};
ReadResult readReplay(const QByteArray& bytes);
ReadResult readReplayFile(const QString& path);

QString endName(game::GameEnd how); // gameover, ending, refused, closed

} // namespace replay
