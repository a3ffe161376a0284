// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's two ways of playing a recorded game again, and the recorder every real game runs with.

#include "replay/player.h"

#include <QString>

namespace game {
class PlayWindow;
}

// Checks a recording without windows at full speed and prints one line. 0 when it matches, 1 when not,
// 2 when the file cannot be read.
int verifyReplayFile(const QString& path);
// Shows a recording in the play screen at its real pace with its sounds, with the watcher's controls
// (Space pause, Right one tick, Up/Down speed, PgUp/PgDn stage starts and deaths, Home restart, Enter take
// over, Esc end). No score is entered; the only file written is the practice game of a take-over.
// 0 when watched to its end, stopped or taken over; 1 when the recording went apart from the game (the
// viewer is told where); 2 when it cannot be read.
int watchReplayFile(const QString& path);
// The real time watching runs on: a test's, in which waiting passes at once. Unset, the clock's own.
void setWatchRealTime(replay::Player::RealTime t);
// The speed watching begins at, a power of two from -2 (×¼) to 3 (×8).
void setStartingWatchSpeed(int power);
// Records every game played on this screen into the data folder's replays. False when a recorder is
// listening already.
bool recordGamesOn(game::PlayWindow& screen);
// Lets go of the recorder; call before the play screen goes.
void stopRecording();
// Call just before the play screen loads a new game.
void beginRecording();
