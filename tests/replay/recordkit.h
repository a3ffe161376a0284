// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Games played by the test bot with a recorder listening, and recordings checked on a fresh play screen.

#include "replay/player.h"
#include "replay/replayfile.h"

#include <QString>
#include <vector>

namespace replaykit {

struct GoldenGame {
    QString name;   // the golden file's name without ".rep"
    int stage = 1;
    bool reverse = false;
    bool god = false;   // God mode: the bot's own blasts spare the hero and stages get cleared
    qint64 limitMs = 0; // the window is closed when the game has not ended by then
};

// The games the golden recordings hold: stages 1, 5, 10, 16 and 25, both modes, deaths and clears.
const std::vector<GoldenGame>& goldenGames();

// Plays the game on a new play screen with the bot at the keys and returns its recording. The caller's
// virtual clock must be alive.
replay::Replay playAndRecord(const GoldenGame& g);
// Plays the games one after another on one play screen with one recorder, as an evening of play does.
std::vector<replay::Replay> playInARow(const std::vector<GoldenGame>& games);
// Plays the recording again on a new play screen, at full speed.
replay::Outcome verify(const replay::Replay& r);

} // namespace replaykit
