// SPDX-License-Identifier: GPL-3.0-or-later
#include "field.h"

namespace game {

// Sets every cell to grass, the two-cell border ring included, so any read beyond the 30 x 23
// field finds grass.
void Field::fillGrass()
{
    for (auto& column : cells_)
        for (auto& c : column)
            c = tile::Grass;
}

void Field::load(const stagefiles::MapRecord& map, bool reverse)
{
    // The loops below write only the 30 x 23 inside, so clearing first is what leaves the ring as
    // grass.
    fillGrass();
    if (!reverse) {
        for (int y = 0; y < FieldRows; ++y)
            for (int x = 0; x < FieldColumns; ++x)
                set(x, y, map.code(x, y));
        StartX = map.Values[0];
        StartY = map.Values[1];
        return;
    }
    // Turned by 180 degrees: map cell (x, y) lands at (29 - x, 22 - y), so (0, 0) goes to (29,
    // 22).
    for (int y = 0; y < FieldRows; ++y)
        for (int x = 0; x < FieldColumns; ++x)
            set(FieldColumns - 1 - x, FieldRows - 1 - y, map.code(x, y));
    // After the turn a 2 x 2 tile's code sits in the bottom-right cell of its block; move it back to the
    // top-left. A moved code lands in a row already passed, so none moves twice.
    for (int y = 0; y < FieldRows; ++y) {
        for (int x = 0; x < FieldColumns; ++x) {
            const int16_t c = at(x, y);
            if (stagefiles::isLargeTile(c)) {
                set(x, y, at(x - 1, y - 1));
                set(x - 1, y - 1, c);
            }
        }
    }
    // The start cell is the hero's 2 x 2 top-left, so it mirrors to 28 - x rather than 29 - x: a
    // start of (0, 0) covers (0..1, 0..1) and turns to (28, 21).
    StartX = int16_t(28 - map.Values[0]);
    StartY = int16_t(21 - map.Values[1]);
}

void Field::scanLists()
{
    GraveCount = 0;
    WarpOn = false;
    for (int x = 0; x < FieldColumns; ++x) {
        for (int y = 0; y < FieldRows; ++y) {
            const int16_t c = at(x, y);
            // Graves fill slots 1..99 and any beyond the 99th are skipped; the first warp found
            // goes to slot 0 and each later one overwrites slot 1.
            if (c == tile::Grave && GraveCount < MaxGraves) {
                ++GraveCount;
                Graves[GraveCount] = {int16_t(x), int16_t(y)};
            } else if (c == tile::Warp) {
                Warps[WarpOn ? 1 : 0] = {int16_t(x), int16_t(y)};
                WarpOn = true;
            }
        }
    }
}

// All four cells of the 2 x 2 block must pass; at() is read directly, so hx and hy must keep the
// block inside the ring.
bool Field::heroFits(int hx, int hy) const
{
    using stagefiles::heroPasses;
    return heroPasses(at(hx, hy)) && heroPasses(at(hx + 1, hy)) && heroPasses(at(hx, hy + 1))
        && heroPasses(at(hx + 1, hy + 1));
}

bool Field::blastFits(int x, int y, Piece piece) const
{
    // Only (x, y) is range-checked; the second cell may be x = 30 or y = 23, which is grass in the
    // ring.
    if (x >= FieldColumns || x < 0 || y < 0 || y > FieldRows - 1)
        return false;
    const int16_t other = piece == Piece::Across ? at(x + 1, y) : at(x, y + 1);
    return stagefiles::blastPasses(at(x, y)) && stagefiles::blastPasses(other);
}

} // namespace game
