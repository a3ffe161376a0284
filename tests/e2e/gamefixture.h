// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real play screen, with the real pictures and the shipped stages, opened offscreen on the virtual
// clock; every hand-over to another screen and every centre message is recorded, and a small bot can play.

#include "game/playwindow.h"
#include "tests/support/testenv.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace e2e {

struct Shown {
    QString text; // empty while no centre message shows
    qint64 at;    // virtual time it was first seen
};

// Plays like a simple player: walks to the nearest walking enemy it can reach and bursts the spirit fire
// as soon as a blast on the hero's cell would catch one. Acts on its own timer, at the tick's pace, so it
// also acts inside the screen's nested waits.
class Bot {
public:
    explicit Bot(game::PlayWindow& w);
    ~Bot();
    int bursts = 0;
    int16_t mostKilled = 0;

private:
    void act();
    void hold(int code);
    game::PlayWindow& w_;
    int held_ = 0;
    std::unique_ptr<platform::Timer> timer_;
};

// True when a blast at (fx, fy) would catch a walking enemy that counts for the clear.
bool blastCatchesTarget(const game::PlayState& s, int fx, int fy);

class GameTest : public ::testing::Test {
protected:
    TestEnv env;
    std::unique_ptr<game::PlayWindow> w;
    int titles = 0, endings = 0;
    std::vector<int32_t> rankings;
    qint64 rankedAt = -1;
    std::vector<Shown> shown;

    void SetUp() override;
    void TearDown() override;

    // Opens the play screen at the stage, as the title does, and starts recording its centre messages.
    void open(int stage, bool reverse = false);
    // Records the centre messages from now on (open does this).
    void watchMessages();
    // Runs the clock until a stage is in play (its fade-in over).
    bool runUntilPlaying(qint64 limitMs = 20000);
    // The centre messages seen so far, without the blanks between them.
    QStringList messages() const;
    bool anyTimerRunning() const;
    // Ctrl+Shift+G, as the player presses it, unless God mode is on already (it outlives a game).
    void godModeOn();
    // Slots of walking enemies that count for the clear.
    std::vector<int> walkingTargets() const;

    // Looks at the play state every 10 ms from now on, in the nested waits too, and records the first
    // broken rule of the state: enemies out of their graves counted in OnField, movers inside the field,
    // the hero never inside a wall, lives and score never below zero.
    void watchState();
    int brokenRules = 0;
    std::string firstBrokenRule;

    game::PlayState& s() { return w->state(); }

private:
    void checkState();
    std::unique_ptr<platform::Timer> poll_;
    std::unique_ptr<platform::Timer> watch_;
};

} // namespace e2e
