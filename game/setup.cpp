// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup.h"

#include "rules.h"

#include "platform/core/dialogs.h"
#include "platform/core/random.h"

#include <algorithm>

namespace game {

namespace {

constexpr int Tile = 16;
// Big-sheet pictures are 32 pixels square and spaced 33 apart, so picture n in a row starts at x =
// 33 * n.
constexpr int BigPitch = 33;
constexpr QRgb Black = 0xff000000;

void resetStageCounters(PlayState& s)
{
    s.Power = 6;
    s.HeroDead = 0;
    s.OnField = 0;
    s.item.Age = 0;
    s.Killed = 0;
    s.FireOn = false;
}

// OldX and OldY of -1 mark a slot that has never been drawn, which redrawFieldCells accepts.
void resetSlot(Enemy& e, bool reverse)
{
    e.WaitCount = 0;
    e.OldX = -1;
    e.OldY = -1;
    e.Speed = GetEnemySpd(e.Kind, reverse);
    e.MoveType = GetEnemyMoveType(e.Kind);
}

void drawSmallTile(Canvas& c, const platform::Surface& sheet, int cell, int x, int y)
{
    // Small-sheet pictures lie along the top row, spaced 17 pixels apart, so cell 3 is read from x
    // 51.
    c.background.copyFrom(sheet, 17 * cell, 0, Tile, Tile, Tile * x, Tile * y);
}

// Darkens the two pixel lines of a grass cell along its edge with a path cell: the line touching the edge
// with probability 0.5, the next with 0.4. (px, py) is the touching line's first pixel; (ax, ay) runs
// along the edge and (inx, iny) into the grass.
void dotEdge(platform::Surface& pic, int px, int py, int ax, int ay, int inx, int iny)
{
    auto& r = platform::decorationRnd();
    // Each of the 16 pixels along the edge gets two draws, one per line: it is darkened when the
    // draw exceeds 0.5 on the touching line or 0.6 on the next line.
    for (int k = 0; k < Tile; ++k)
        for (int d = 0; d <= 1; ++d)
            if (double(r.next()) > 0.5 + d / 10.0)
                pic.setPixel(px + ax * k + inx * d, py + ay * k + iny * d, Black);
}

void drawEdgeDots(platform::Surface& pic, const Field& f, int x)
{
    using tile::Grass;
    using tile::Path;
    for (int y = 0; y < FieldRows; ++y) {
        // Only the neighbours below and to the right are checked, so each shared edge is dotted
        // once; the last row and column read into the border ring. The dots always fall on the
        // grass side, at grass row y*16+16 going down or y*16+15 going up.
        const int16_t here = f.at(x, y), below = f.at(x, y + 1), right = f.at(x + 1, y);
        if (here == Path && below == Grass)
            dotEdge(pic, Tile * x, Tile * y + 16, 1, 0, 0, 1);
        else if (here == Grass && below == Path)
            dotEdge(pic, Tile * x, Tile * y + 15, 1, 0, 0, -1);
        if (here == Path && right == Grass)
            dotEdge(pic, Tile * x + 16, Tile * y, 0, 1, 1, 0);
        else if (here == Grass && right == Path)
            dotEdge(pic, Tile * x + 15, Tile * y, 0, 1, -1, 0);
    }
}

} // namespace

// For example, column 1 gives 114 / 29 = 3, which is 3.45 rounded, and column 29 gives 2914 / 29 =
// 100.
int gaugePercent(int column)
{
    // x * 100 / 29 never ends in exactly one half, so adding 14 before dividing rounds it.
    return (column * 100 + 14) / 29;
}

void InitData(PlayState& s, const stagefiles::RosterRecord& roster)
{
    resetStageCounters(s);
    int j = 0;
    // Slots are filled kind by kind; enemies beyond slot 999 are dropped. Counts {3,0,0,0,0,0,2}
    // fill slots 0..4, which gives LastEnemy 4 and KillTarget 5 - 2 = 3, since kind 6 does not
    // count toward the target.
    for (int k = 0; k < KindCount; ++k)
        for (int n = 0; n < roster.Count[k] && j < EnemySlots; ++n)
            s.Enemies[j++].Kind = int16_t(k);
    const int guardians = std::clamp<int>(roster.Count[6], 0, j);
    s.LastEnemy = int16_t(j - 1);
    s.KillTarget = int16_t(j - guardians);
    // An empty roster gives j = 0 and LastEnemy -1; it beeps and clamps LastEnemy to 0, with a
    // KillTarget of 0.
    if (s.LastEnemy < 0) {
        platform::dialogs().beep();
        s.LastEnemy = 0;
    }
    // All 1000 slots are reset, not only the ones filled, so slots left over from a bigger stage
    // are dormant too.
    for (Enemy& e : s.Enemies) {
        e.State = 0;
        resetSlot(e, s.ReverseMode);
    }
}

void resetForRestart(PlayState& s)
{
    resetStageCounters(s);
    int16_t dead = 0;
    for (Enemy& e : s.Enemies) {
        if (e.State == 80)
            ++dead;
        else
            e.State = 0;
        resetSlot(e, s.ReverseMode);
    }
    // This must follow resetStageCounters, which zeroes Killed; enemies already dead (state 80)
    // keep counting toward the target.
    s.Killed = dead;
}

void MapInit(PlayState& s, Canvas& c, const stagefiles::MapRecord& map, const std::function<void(int)>& onColumn)
{
    Field& f = s.field;
    f.load(map, s.ReverseMode);
    auto& r = platform::decorationRnd();

    // Small tiles go down first because grave, tombstone and warp pictures are 32 by 32 and cover
    // their 2 by 2 blocks in the second pass.
    for (int x = 0; x < FieldColumns; ++x) {
        for (int y = 0; y < FieldRows; ++y) {
            const int16_t code = f.at(x, y);
            if (code == tile::Path)
                drawSmallTile(c, c.sheets.pathSheet, r.below(4), x, y);
            else if (code == tile::Grass || code == tile::HiddenPassage || code == tile::BeastPath)
                drawSmallTile(c, c.sheets.grassSheet, r.below(14), x, y);
        }
    }

    f.scanLists();
    for (int x = 0; x < FieldColumns; ++x) {
        for (int y = 0; y < FieldRows; ++y) {
            int sx = -1, sy = 0;
            switch (f.at(x, y)) {
            case tile::Grave: sx = 0; sy = 0; break;
            // Tombstones take one of five random pictures in row 1; the fake grave is the sixth
            // picture of that row.
            case tile::Tombstone: sx = BigPitch * r.below(5); sy = BigPitch; break;
            case tile::FakeGrave: sx = 5 * BigPitch; sy = BigPitch; break;
            case tile::Warp: sx = 0; sy = 2 * BigPitch; break;
            default: break;
            }
            if (sx >= 0)
                c.background.copyFrom(c.sheets.bigTileSheet, sx, sy, 32, 32, Tile * x, Tile * y);
        }
    }

    for (int x = 0; x < FieldColumns; ++x) {
        if (onColumn)
            onColumn(x);
        drawEdgeDots(c.background, f, x);
    }
}

void redrawFieldCells(Canvas& c, const Field& f, int X1, int Y1)
{
    // The border ring is two cells wide, so X1, Y1 = -1 (a slot never drawn) stays on the grid.
    X1 = std::clamp(X1, -1, FieldColumns - 1);
    Y1 = std::clamp(Y1, -1, FieldRows - 1);
    auto& r = platform::decorationRnd();
    // Only path and hidden-passage cells are repainted, each with a fresh random variant. A warp
    // picture covers the cell it starts on and the cells to its right and below, so warps up to
    // one cell up or left of the block are repainted over it.
    for (int y = Y1; y <= Y1 + 1; ++y) {
        for (int x = X1; x <= X1 + 1; ++x) {
            const int16_t code = f.at(x, y);
            if (code == tile::Path)
                drawSmallTile(c, c.sheets.pathSheet, r.below(4), x, y);
            else if (code == tile::HiddenPassage)
                drawSmallTile(c, c.sheets.grassSheet, r.below(14), x, y);
        }
    }
    for (int y = Y1 - 1; y <= Y1 + 1; ++y)
        for (int x = X1 - 1; x <= X1 + 1; ++x)
            if (f.at(x, y) == tile::Warp)
                c.background.copyFrom(c.sheets.bigTileSheet, 0, 2 * BigPitch, 31, 31, Tile * x, Tile * y);
}

void redrawUnderFigures(const PlayState& s, Canvas& c)
{
    // The hero is cleared first, then the fire, then slots 0..LastEnemy; the loop also stops at
    // the end of the table.
    redrawFieldCells(c, s.field, s.HeroOldX, s.HeroOldY);
    redrawFieldCells(c, s.field, s.FireOldX, s.FireOldY);
    for (int i = 0; i <= s.LastEnemy && i < EnemySlots; ++i)
        redrawFieldCells(c, s.field, s.Enemies[i].OldX, s.Enemies[i].OldY);
}

void drawHeroAtStart(const PlayState& s, Canvas& c)
{
    const int x = Tile * s.field.StartX, y = Tile * s.field.StartY;
    // The And pass with the picture at y 132 cuts out the hero's shape, and the Or pass paints him
    // into it, so the field around him stays as it was.
    c.background.copyFrom(c.sheets.heroSheet, 0, 132, 31, 31, x, y, platform::Rop::And);
    c.background.copyFrom(c.sheets.heroSheet, 0, 0, 31, 31, x, y, platform::Rop::Or);
}

void placeAtStart(PlayState& s)
{
    s.HeroX = s.HeroOldX = s.FireX = s.FireOldX = s.field.StartX;
    s.HeroY = s.HeroOldY = s.FireY = s.FireOldY = s.field.StartY;
}

} // namespace game
