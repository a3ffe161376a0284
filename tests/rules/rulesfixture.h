// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A play state built by hand, surfaces with sheets of known colours, and a host that records what the
// rules asked of the stage flow.

#include "game/rules.h"

#include "tests/support/testenv.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

struct FakeHost final : game::PlayHost {
    int kills = 0;
    int clearStarts = 0;
    bool clearRunning = false;
    QStringList sounds;
    std::vector<bool> soundNoStop;
    QString killedLabel, scoreLabel;

    void killHero() override { ++kills; }
    void startClearTimer() override
    {
        ++clearStarts;
        clearRunning = true;
    }
    bool clearTimerRunning() const override { return clearRunning; }
    void playSound(const QString& name, bool noStop) override
    {
        sounds << name;
        soundNoStop.push_back(noStop);
    }
    void setKilledLabel(const QString& text) override { killedLabel = text; }
    void setScoreLabel(const QString& text) override { scoreLabel = text; }

    int holds = 0;
    std::function<bool()> onHold; // what a hold answers; true (the screen stays open) when unset
    bool holdFrame() override
    {
        ++holds;
        return onHold ? onHold() : true;
    }
};

// Colours of the test sheets: every cell is filled with its own colour and its mask is all figure, so a
// drawn sprite shows exactly which cell was drawn.
namespace colour {
constexpr QRgb Background = 0xff102030;
constexpr QRgb SmokeSide = 0xff00a001, SmokeVertical = 0xff00a002, SmokeCentre = 0xff00a003;
constexpr QRgb item(int k) { return 0xff110000u + QRgb(k); }
constexpr QRgb fire(int n) { return 0xff220000u + QRgb(n); }
constexpr QRgb ball(int n) { return 0xff330000u + QRgb(n); }
constexpr QRgb smoke(int n) { return 0xff440000u + QRgb(n); }
constexpr QRgb tomb(int r) { return 0xff550000u + QRgb(r); }
// Walking picture of kind k facing dir with phase ph.
constexpr QRgb walk(int k, int dir, int ph) { return 0xff660000u + QRgb(k * 256 + dir * 16 + ph); }
constexpr QRgb die(int k, int f) { return 0xff770000u + QRgb(k * 256 + f); }
} // namespace colour

game::Sheets makeTestSheets();

class RulesTest : public ::testing::Test {
protected:
    RulesTest();

    TestEnv env{false};
    std::unique_ptr<game::PlayState> state = std::make_unique<game::PlayState>();
    game::PlayState& s = *state;
    platform::Surface pm{481, 369}, pm2{481, 369};
    game::Sheets sheets = makeTestSheets();
    game::Canvas canvas{pm, pm2, sheets};
    FakeHost host;

    // Path over the cells x0..x1, y0..y1.
    void path(int x0, int y0, int x1, int y1);
    // A grave anchored at (x, y), listed as the next grave.
    void grave(int x, int y);
    // Slot id walking at (x, y); LastEnemy grows to take it in; OnField counts it.
    game::Enemy& walker(int id, int x, int y, int16_t kind = 0);
    // Runs the enemy step of one slot on a tick where every speed steps (0) or none but speed 1 (1).
    void speedTick(int id);
    QRgb at(int x, int y) const { return pm.pixel(x, y); }
    // The colour at the middle of the large sprite of anchor (x, y), and of the small one.
    QRgb large(int x, int y) const { return pm.pixel(16 * x + 15, 16 * y + 15); }
};
