#pragma once
// The program's two ways of playing a recorded game again, and the recorder every real game runs with.

#include <QString>

namespace game {
class FrmMain;
}

// Checks a recording without windows at full speed and prints one line. 0 when it matches, 1 when not,
// 2 when the file cannot be read.
int verifyReplayFile(const QString& path);
// Shows a recording in the play screen at its real pace with its sounds; Esc ends it. No score is
// entered and no file is written.
int watchReplayFile(const QString& path);
// Records every game played on this screen into the data folder's replays.
void recordGamesOn(game::FrmMain& screen);
// Lets go of the recorder; call before the play screen goes.
void stopRecording();
// Call just before the play screen loads a new game.
void beginRecording();
