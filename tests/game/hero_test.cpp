// SPDX-License-Identifier: GPL-3.0-or-later
// The hero: key rules, moving, facing, animation, warps and his picture.
#include "game/hero.h"
#include "game/setup.h"

#include "playtestkit.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>
#include <vector>

using namespace game;
using namespace playtest;

namespace {

// One key press or release, with its shift-state bits.
struct KeyEvent {
    bool down;
    int code, shift;
};
// The walking and fire directions expected after a key sequence.
struct Steer {
    int heroDx, heroDy, fireDx, fireDy;
};
// The name becomes the test's name through the instantiation's lambda.
struct KeyCase {
    const char* name;
    std::vector<KeyEvent> events;
    Steer expected;
};

class HeroKeys : public ::testing::TestWithParam<KeyCase> {};

// Replays the events in order on a fresh PlayState, then compares all four directions.
TEST_P(HeroKeys, setWalkingAndFireDirections)
{
    PlayState s;
    for (const KeyEvent& e : GetParam().events) {
        if (e.down)
            heroKeyDown(s, e.code, e.shift);
        else
            heroKeyUp(s, e.code, e.shift);
    }
    const Steer& x = GetParam().expected;
    EXPECT_EQ(s.HeroDx, x.heroDx);
    EXPECT_EQ(s.HeroDy, x.heroDy);
    EXPECT_EQ(s.FireDx, x.fireDx);
    EXPECT_EQ(s.FireDy, x.fireDy);
}

// The four arrow-key codes as the cases use them.
constexpr int L = 37, U = 38, R = 39, D = 40;
// When a key is released, a held direction is reapplied in the order Down, Left, Right, Up. For
// example, with Up, Right, Left and Down held, releasing Down gives Left (-1, 0). With shift state
// 7, only the fire direction turns, and a release leaves the hero standing. In the number-pad
// cases, 100 acts as left and 98 as down.
INSTANTIATE_TEST_SUITE_P(
    Sequences, HeroKeys,
    ::testing::Values(
        KeyCase{"rightThenUpGoesUp", {{true, R, 0}, {true, U, 0}}, {0, -1, 0, -1}},
        KeyCase{"releasingUpResumesRight", {{true, R, 0}, {true, U, 0}, {false, U, 0}}, {1, 0, 1, 0}},
        KeyCase{"releasingBothStopsButFireKeepsItsWay",
                {{true, R, 0}, {true, U, 0}, {false, U, 0}, {false, R, 0}}, {0, 0, 1, 0}},
        KeyCase{"resumeOrderIsDownLeftRightUp",
                {{true, U, 0}, {true, R, 0}, {true, L, 0}, {true, D, 0}, {false, D, 0}}, {-1, 0, -1, 0}},
        KeyCase{"rightBeforeUp", {{true, U, 0}, {true, R, 0}, {true, D, 0}, {false, D, 0}}, {1, 0, 1, 0}},
        KeyCase{"anyReleaseReappliesTheFirstHeld", {{true, R, 0}, {true, U, 0}, {false, 32, 0}}, {1, 0, 1, 0}},
        KeyCase{"shiftCtrlAltTurnsOnlyTheFire", {{true, R, 0}, {false, R, 0}, {true, U, 7}}, {0, 0, 0, -1}},
        KeyCase{"releaseWithShiftCtrlAltResumesStanding", {{true, R, 0}, {true, U, 0}, {false, U, 7}}, {0, 0, 1, 0}},
        KeyCase{"numberPad", {{true, 100, 0}, {true, 98, 0}}, {0, 1, 0, 1}},
        KeyCase{"numberPadRelease", {{true, 100, 0}, {true, 98, 0}, {false, 98, 0}}, {-1, 0, -1, 0}},
        KeyCase{"otherKeysLeaveTheWay", {{true, 102, 0}, {true, 65, 0}, {true, 32, 0}}, {1, 0, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HeroKeys, answerSpaceAndTheTwoSwitchesOnlyWithTheirShiftState)
{
    struct Case {
        int code, shift;
        KeyAction action;
    };
    // Space (32) and 96 launch whatever the shift state. The two switches answer only to shift
    // state 3, and Escape (27) gives no action here.
    const Case cases[] = {{32, 0, KeyAction::LaunchOrBurst}, {96, 0, KeyAction::LaunchOrBurst},
                          {32, 7, KeyAction::LaunchOrBurst}, {71, 3, KeyAction::ToggleGod},
                          {71, 2, KeyAction::None},          {71, 7, KeyAction::None},
                          {73, 3, KeyAction::ToggleDebugInfo}, {73, 1, KeyAction::None},
                          {27, 0, KeyAction::None}};
    for (const Case& c : cases) {
        PlayState s;
        EXPECT_EQ(heroKeyDown(s, c.code, c.shift), c.action) << c.code << "/" << c.shift;
    }
}

TEST(HeroKeys, losingTheKeyboardReleasesEveryHeldDirection)
{
    PlayState s;
    heroKeyDown(s, 39, 0);
    heroKeyDown(s, 38, 0);
    // Walking stops but FireDy keeps Up's -1. The held flags are cleared, so a later release has
    // nothing to resume.
    releaseHeldKeys(s);
    EXPECT_EQ(s.HeroDx, 0);
    EXPECT_EQ(s.HeroDy, 0);
    EXPECT_EQ(s.FireDy, -1);
    heroKeyUp(s, 32, 0); // a later release resumes nothing
    EXPECT_EQ(s.HeroDx, 0);
    EXPECT_EQ(s.HeroDy, 0);
}

// --- The step ---

struct Stepper {
    // board is declared before s, so the reference binds to an already built Board.
    std::unique_ptr<Board> board = std::make_unique<Board>();
    PlayState& s = board->s;
    // The map must be loaded by MapInit before placeAtStart can place the hero on it.
    explicit Stepper(const MapBuilder& b)
    {
        MapInit(s, board->c, b.map());
        placeAtStart(s);
    }
    void step(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            heroStep(s, board->c, board->host);
    }
};

TEST(HeroStep, movesWhereTheCellsAllowAndFacesTheKeysEvenWhenBlocked)
{
    TestEnv env;
    struct Case {
        int dx, dy;
        int x, y, dir;
    };
    // From (10, 10) in a two-row corridor.
    const Case cases[] = {{1, 0, 11, 10, 1}, {-1, 0, 9, 10, 3}, {0, -1, 10, 10, 0}, {0, 1, 10, 10, 2}};
    for (const Case& c : cases) {
        Stepper t(corridorStage());
        // Starting one direction off proves the step itself set HeroDir.
        t.s.HeroDir = int16_t((c.dir + 1) % 4);
        t.s.HeroDx = int16_t(c.dx);
        t.s.HeroDy = int16_t(c.dy);
        t.step();
        EXPECT_EQ(t.s.HeroX, c.x);
        EXPECT_EQ(t.s.HeroY, c.y);
        // After a step, the old position equals the new one.
        EXPECT_EQ(t.s.HeroOldX, c.x);
        EXPECT_EQ(t.s.HeroDir, c.dir);
    }
}

TEST(HeroStep, standsStillAtTheFieldsEdge)
{
    TestEnv env;
    // At x = 0, a step left is refused. At 28, a step right is refused too.
    Stepper t(MapBuilder().path(0, 0, 30, 2).start(0, 0));
    t.s.HeroDx = -1;
    t.step();
    EXPECT_EQ(t.s.HeroX, 0);
    t.s.HeroX = t.s.HeroOldX = 28;
    t.s.HeroDx = 1;
    t.step();
    EXPECT_EQ(t.s.HeroX, 28);
}

TEST(HeroStep, animatesStandingEveryEighthTickAndWalkingOnlyWhereWarpsExist)
{
    TestEnv env;
    struct Case {
        bool warps;
        int dx;
        float phaseAfterOne;
    };
    // A standing hero gains 0.125 a step. A walking one gains 0.5 only when the stage has warp
    // zones, and 0 otherwise.
    const Case cases[] = {{false, 0, 0.125f}, {true, 0, 0.125f}, {false, 1, 0.0f}, {true, 1, 0.5f}};
    for (const Case& c : cases) {
        MapBuilder b = corridorStage();
        if (c.warps)
            b.tile2(0, 10, 5).tile2(26, 10, 5);
        Stepper t(b);
        t.s.HeroPhase = 0;
        t.s.HeroDx = int16_t(c.dx);
        t.step();
        EXPECT_FLOAT_EQ(t.s.HeroPhase, c.phaseAfterOne) << c.warps << c.dx;
    }
    // A standing hero: frame 1 from the eighth tick to the fifteenth, then back to 0.
    Stepper t(corridorStage());
    t.s.HeroPhase = 0;
    std::vector<int> frames;
    for (int i = 0; i < 17; ++i) {
        t.step();
        // int() truncates, so eight steps of 0.125 reach frame 1 and the sixteenth wraps to 0. The
        // phase therefore runs below 2.
        frames.push_back(int(t.s.HeroPhase));
    }
    const std::vector<int> expected = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0};
    EXPECT_EQ(frames, expected);
}

TEST(HeroStep, warpsOnEveryTickWhilePushingFromAWarpZone)
{
    TestEnv env;
    MapBuilder b = corridorStage();
    // Two warp zones, anchored at x = 2 and x = 20 on row 10.
    b.tile2(2, 10, 5).tile2(20, 10, 5);
    Stepper t(b);
    t.s.HeroX = t.s.HeroOldX = 2;
    t.s.HeroDy = -1; // into the grass above
    std::vector<int> xs;
    for (int i = 0; i < 4; ++i) {
        t.step();
        xs.push_back(t.s.HeroX);
        // Each warp also moves the old position, so the step sees no movement from the warp.
        EXPECT_EQ(t.s.HeroOldX, t.s.HeroX);
    }
    EXPECT_EQ(xs, (std::vector<int>{20, 2, 20, 2}));
    // One warp sound is played per tick.
    EXPECT_EQ(t.board->host.sounds, QStringList(4, QStringLiteral("beLL.wav")));
}

TEST(HeroStep, warpsOnlyFromTheZonesAnchorAndDrawsAtTheDestination)
{
    TestEnv env;
    MapBuilder b = corridorStage();
    b.tile2(2, 10, 5).tile2(20, 10, 5);
    Stepper t(b);
    t.s.HeroX = t.s.HeroOldX = 4;
    t.s.HeroDx = -1;
    // Reaching x = 3 overlaps the zone but not its anchor, so there is no warp and no sound.
    t.step(); // (3, 10): half on the zone
    EXPECT_EQ(t.s.HeroX, 3);
    EXPECT_TRUE(t.board->host.sounds.isEmpty());
    t.step(); // (2, 10): on the anchor, sent on at once
    EXPECT_EQ(t.s.HeroX, 20);
    EXPECT_EQ(t.s.HeroY, 10);
    // 320 and 160 are cell (20, 10) at 16 pixels a cell. The hero is drawn there, and the anchor
    // cell (2, 10) at 32 is not.
    EXPECT_EQ(t.board->screen.pixel(320 + 15, 160 + 15) | 0xff000000u, HeroColour);
    EXPECT_NE(t.board->screen.pixel(32 + 15, 160 + 15) | 0xff000000u, HeroColour);
}

TEST(HeroStep, drawsTheRowOfHisStateWithTheNormalMasks)
{
    TestEnv env;
    struct Case {
        bool god;
        int dead;
        QRgb colour;
    };
    // The dead picture wins over the god-mode one.
    const Case cases[] = {{false, 0, HeroColour}, {true, 0, GodHeroColour}, {false, 1, DeadHeroColour},
                          {true, 1, DeadHeroColour}};
    for (const Case& c : cases) {
        Stepper t(corridorStage());
        t.s.GodMode = c.god;
        t.s.HeroDead = int16_t(c.dead);
        t.step();
        const platform::Surface& p = t.board->screen;
        // 160 is the top-left pixel of cell (10, 10). 190 is 30 pixels further, the picture's last
        // pixel, and 191 lies outside it.
        EXPECT_EQ(p.pixel(160, 160) | 0xff000000u, c.colour);
        EXPECT_EQ(p.pixel(190, 190) | 0xff000000u, c.colour);
        EXPECT_NE(p.pixel(191, 191) | 0xff000000u, c.colour); // 31 x 31
    }
}

} // namespace
