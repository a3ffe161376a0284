// SPDX-License-Identifier: GPL-3.0-or-later
// The tick: its counter, the erase of last tick's sprites, the single refresh, and the read-outs.
#include "game/captions.h"
#include "game/setup.h"
#include "game/tick.h"

#include "playtestkit.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>
#include <vector>

using namespace game;
using namespace playtest;

namespace {

struct Ticking {
    std::unique_ptr<Board> board = std::make_unique<Board>();
    // Declared after board so that it is bound only once the Board exists; moving it above board
    // would bind a reference into an unconstructed object.
    PlayState& s = board->s;
    Ticking()
    {
        InitData(s, roster({3}));
        MapInit(s, board->c, corridorStage().map());
        placeAtStart(s);
        // Copies the 481 by 369 background onto the screen, so every test starts from the bare
        // stage with no sprites drawn.
        board->screen.copyFrom(board->background, 0, 0, 481, 369, 0, 0);
    }
};

TEST(GameTick, countsTicksFrom0To59AndRefreshesTheScreenOncePerTick)
{
    TestEnv env;
    Ticking t;
    // Starting at 57 makes the four ticks cross the wrap: 58, 59, then back to 0 and 1.
    t.s.TickCount = 57;
    std::vector<int> counts;
    for (int i = 0; i < 4; ++i) {
        const int before = t.board->screen.refreshCount();
        EXPECT_EQ(gameTick(t.s, t.board->c, t.board->host), TickEnd::Complete);
        EXPECT_EQ(t.board->screen.refreshCount(), before + 1);
        counts.push_back(t.s.TickCount);
    }
    EXPECT_EQ(counts, (std::vector<int>{58, 59, 0, 1}));
}

TEST(GameTick, walkingHeroLeavesNoTrail)
{
    TestEnv env;
    Ticking t;
    // Five ticks at HeroDx 1 are expected to leave the hero at cell 15.
    t.s.HeroDx = 1;
    for (int i = 0; i < 5; ++i)
        gameTick(t.s, t.board->c, t.board->host);
    EXPECT_EQ(t.s.HeroX, 15);
    const platform::Surface& pm = t.board->screen;
    // Cells are 16 pixels wide, so the scan covers every pixel left of cell 15 on row 170; OR-ing
    // in 0xff000000 sets the alpha byte, so only the colour is compared.
    for (int x = 0; x < 16 * 15; ++x)
        ASSERT_NE(pm.pixel(x, 170) | 0xff000000u, HeroColour) << x;
    EXPECT_EQ(pm.pixel(16 * 15, 170) | 0xff000000u, HeroColour);
}

TEST(eraseFigures, restoresHeroFireAndRisenEnemiesButNotDormantOrDeadOnes)
{
    TestEnv env;
    Ticking t;
    PlayState& s = t.s;
    const QRgb paint = 0xffffffff;
    // Paints the whole screen white, so any pixel that the erase restores from the background
    // differs from paint.
    t.board->screen.fillRect(0, 0, 481, 369, paint);
    s.HeroOldX = 1;  s.HeroOldY = 1;
    s.FireOldX = 5;  s.FireOldY = 1;
    // LastEnemy 2 puts only indices 0 to 2 in range; index 3 is a risen enemy that must still be
    // left alone.
    s.LastEnemy = 2;
    s.Enemies[0] = {}; s.Enemies[0].State = 10; s.Enemies[0].OldX = 9;  s.Enemies[0].OldY = 1;
    s.Enemies[1] = {}; s.Enemies[1].State = 0;  s.Enemies[1].OldX = 13; s.Enemies[1].OldY = 1;
    s.Enemies[2] = {}; s.Enemies[2].State = 80; s.Enemies[2].OldX = 17; s.Enemies[2].OldY = 1;
    s.Enemies[3] = {}; s.Enemies[3].State = 10; s.Enemies[3].OldX = 21; s.Enemies[3].OldY = 1; // beyond LastEnemy

    eraseFigures(s, t.board->c);

    struct Probe {
        int cellX;
        bool erased;
    };
    for (const Probe& p : {Probe{1, true}, Probe{5, true}, Probe{9, true}, Probe{13, false}, Probe{17, false},
                           Probe{21, false}}) {
        // OldY 1 puts every probe at pixel row 16, and cell n starts at pixel 16 times n.
        const int x = 16 * p.cellX, y = 16;
        EXPECT_EQ(t.board->screen.pixel(x + 30, y + 30) != paint, p.erased) << p.cellX;
        // The erase covers 31 by 31 pixels, so offset 30 is the last one inside it and offset 31
        // keeps the paint.
        EXPECT_EQ(t.board->screen.pixel(x + 31, y + 31), paint) << p.cellX; // 31 x 31 only
    }
}

TEST(Captions, readOutsAndMessages)
{
    PlayState s;
    s.HeroX = 12;
    s.HeroY = 7;
    EXPECT_EQ(heroCellCaption(s), QStringLiteral("12,7"));
    struct Share {
        int onField, lastEnemy;
        const char* text;
    };
    // The share is OnField times 100 over LastEnemy plus 1, truncated: 3 of 7 gives 42, 0 of 1
    // gives 0, 29 of 100 gives 29, and 1000 of 1000 gives 100.
    for (const Share& c : {Share{3, 6, "3(42 %)"}, Share{0, 0, "0(0 %)"}, Share{29, 99, "29(29 %)"},
                           Share{1000, 999, "1000(100 %)"}}) {
        s.OnField = int16_t(c.onField);
        s.LastEnemy = int16_t(c.lastEnemy);
        EXPECT_EQ(enemiesOutCaption(s), QString::fromUtf8(c.text));
    }
    struct Message {
        QString (*make)(int16_t, bool);
        bool reverse;
        const char* text;
    };
    const Message messages[] = {
        {startMessage, false, "STAGE 7  START !!"},    {startMessage, true, "STAGE 裏-7  START !!"},
        {restartMessage, false, "STAGE 7 RESTART !!"}, {restartMessage, true, "STAGE 裏-7  RESTART !!"},
        {clearMessage, false, "STAGE 7  CLEAR !!"},    {clearMessage, true, "STAGE 裏-7  CLEAR !!"},
        {stageCaption, false, "7"},                    {stageCaption, true, "裏-7"},
    };
    for (const Message& m : messages)
        EXPECT_EQ(m.make(7, m.reverse), QString::fromUtf8(m.text));
    EXPECT_EQ(graveCaption(12), QStringLiteral("墓： 12個"));
}

} // namespace
