// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What reaches the play screen from outside and can change the game: keys, the window losing the
// keyboard, the debug panel's switches. A recorder hears each one before it acts; a replay feeds the same
// ones back in the same order, so the game runs again exactly.

#include "stagefiles/stagefiles.h"

#include <QString>
#include <cstdint>

namespace game {

struct PlayInput {
    enum Kind : char {
        KeyDown = 'k',    // code, shift
        KeyUp = 'u',      // code, shift
        FocusLost = 'f',  // held directions let go
        DebugClick = 'c', // code: a DebugSwitch
        PowerBar = 'p',   // code: the scroll bar's value
    };
    Kind kind = KeyDown;
    int code = 0;
    int shift = 0;
};

// The debug panel's clickable switches, as a recorded game names them.
enum class DebugSwitch { God = 1, Sound, Info, KillAll, Next, GaugeCounter, Score };

// The two records a stage is played from.
struct StageRecords {
    stagefiles::MapRecord map;
    stagefiles::RosterRecord roster;
    QString fault; // why the files could not give the stage whole, for the player; empty when they did
};

// How a game on the play screen ended.
enum class GameEnd { GameOver, Ending, Refused, Closed };

} // namespace game
