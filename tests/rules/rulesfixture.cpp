// SPDX-License-Identifier: GPL-3.0-or-later
#include "rulesfixture.h"

using namespace game;

namespace {

// Builds the fixture for the rules tests. Every sheet cell gets its own colour from the colour
// namespace and an all-black mask, so a drawn sprite shows which cell was used. The RulesTest
// constructor paints both stage surfaces with the background colour. The helpers then place path
// tiles, graves and walkers in the shared PlayState, and speedTick runs one enemy step through the
// canvas and the recording host.
platform::Surface sheet(int w, int h, QRgb fill = 0xff000000)
{
    platform::Surface s(w, h);
    s.fillRect(0, 0, w, h, fill);
    return s;
}

// Frames in rows on a 21 pitch: picture at (0, 21n), mask (all figure, black) at (21, 21n).
platform::Surface smallSheet(int h, int frames, QRgb (*colourOf)(int))
{
    // A width of 41 holds a 20-pixel picture at x 0 and its 20-pixel mask at x 21, with a
    // one-pixel gap between them.
    platform::Surface s = sheet(41, h, 0xffffffff);
    for (int n = 0; n < frames; ++n) {
        s.fillRect(0, 21 * n, 20, 20, colourOf(n));
        s.fillRect(21, 21 * n, 20, 20, 0xff000000);
    }
    return s;
}

} // namespace

game::Sheets makeTestSheets()
{
    Sheets t;
    t.grassSheet = sheet(250, 16);
    t.pathSheet = sheet(250, 16);
    t.bigTileSheet = sheet(200, 100);
    t.heroSheet = sheet(131, 197);
    t.heroAtRest = sheet(32, 65);
    for (int k = 0; k < KindCount; ++k) {
        // Columns step by 33 per direction, 1 to 4, so direction 4 phase 1 sits at (99, 33). Rows
        // 0 and 1 hold the two phases, and rows 2 and 3 hold their black masks.
        t.yokaiSheets[k] = sheet(131, 131, 0xffffffff);
        for (int dir = 1; dir <= 4; ++dir) {
            for (int ph = 0; ph < 2; ++ph) {
                t.yokaiSheets[k].fillRect(33 * (dir - 1), 33 * ph, 31, 31, colour::walk(k, dir, ph));
                t.yokaiSheets[k].fillRect(33 * (dir - 1), 33 * (2 + ph), 31, 31, 0xff000000);
            }
        }
        t.yokaiDeathSheets[k] = sheet(296, 65, 0xffffffff);
        for (int f = 0; f < 9; ++f) {
            t.yokaiDeathSheets[k].fillRect(33 * f, 0, 31, 31, colour::die(k, f));
            t.yokaiDeathSheets[k].fillRect(33 * f, 33, 31, 31, 0xff000000);
        }
    }
    t.fireSheet = smallSheet(211, 10, [](int n) { return colour::fire(n); });
    t.ballSheet = smallSheet(211, 10, [](int n) { return colour::ball(n); });
    t.flyingHeadSheet = smallSheet(124, 6, [](int n) { return colour::smoke(n); });
    t.smokeSheet = sheet(84, 33);
    t.smokeSheet.fillRect(0, 0, 16, 31, colour::SmokeSide);
    t.smokeSheet.fillRect(17, 0, 31, 16, colour::SmokeVertical);
    t.smokeSheet.fillRect(51, 0, 32, 32, colour::SmokeCentre);
    t.tombstoneSheet = sheet(206, 32);
    for (int r = 0; r < 5; ++r)
        t.tombstoneSheet.fillRect(33 * r, 0, 32, 32, colour::tomb(r));
    t.itemPictures = sheet(395, 32);
    for (int k = 0; k < 12; ++k)
        t.itemPictures.fillRect(33 * k, 0, 31, 31, colour::item(k));
    return t;
}

RulesTest::RulesTest()
{
    pm.fillRect(0, 0, 481, 369, colour::Background);
    pm2.fillRect(0, 0, 481, 369, colour::Background);
    // Clearing both counts lets walker and grave build their lists from empty.
    s.LastEnemy = 0;
    s.field.GraveCount = 0;
}

void RulesTest::path(int x0, int y0, int x1, int y1)
{
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y)
            s.field.set(x, y, tile::Path);
}

void RulesTest::grave(int x, int y)
{
    // A grave covers a 2×2 block: the anchor is Grave and the other three cells are Grass.
    s.field.set(x, y, tile::Grave);
    s.field.set(x + 1, y, tile::Grass);
    s.field.set(x, y + 1, tile::Grass);
    s.field.set(x + 1, y + 1, tile::Grass);
    // The count goes up before the store, so the first grave lands in Graves[1].
    s.field.GraveCount = int16_t(s.field.GraveCount + 1);
    s.field.Graves[s.field.GraveCount] = {int16_t(x), int16_t(y)};
}

Enemy& RulesTest::walker(int id, int x, int y, int16_t kind)
{
    Enemy& e = s.Enemies[id];
    e.X = e.OldX = int16_t(x);
    e.Y = e.OldY = int16_t(y);
    e.Kind = kind;
    e.State = 10;
    e.Dir = 3;
    e.Speed = GetEnemySpd(kind, false);
    e.MoveType = GetEnemyMoveType(kind);
    // LastEnemy only grows: placing id 3 and then id 1 leaves it at 3.
    if (s.LastEnemy < id)
        s.LastEnemy = int16_t(id);
    s.OnField = int16_t(s.OnField + 1);
    return e;
}

void RulesTest::speedTick(int id)
{
    // A TickCount of 0 gives the step a tick on which every speed moves.
    s.TickCount = 0;
    enemyStepOne(s, canvas, host, id);
}
