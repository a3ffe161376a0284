// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The play field: 30 x 23 tile codes inside a two-cell ring of grass, with the graves and warp zones
// found on it. Every mover tests this grid.

#include "stagefiles/stagemodel.h"

#include <array>
#include <cstdint>

namespace game {

constexpr int FieldColumns = 30;
constexpr int FieldRows = 23;
constexpr int MaxGraves = 99;

namespace tile = stagefiles::tile;

struct Cell {
    int16_t x = 0, y = 0;
};

class Field {
public:
    static constexpr int Border = 2;

    Field() { fillGrass(); }

    // x from -2 to 31, y from -2 to 24.
    int16_t at(int x, int y) const { return cells_[x + Border][y + Border]; }
    void set(int x, int y, int16_t code) { cells_[x + Border][y + Border] = code; }
    void fillGrass();

    // Fills the field from a map, turned by 180 degrees in reverse mode, and sets the start cell.
    void load(const stagefiles::MapRecord& map, bool reverse);
    // Lists graves and warp zones in scan order: column by column, each column from the top.
    void scanLists();

    // A 2 x 2 mover may stand at (hx, hy): the hero and the spirit fire in flight.
    bool heroFits(int hx, int hy) const;
    // A blast arm may cover its piece at (x, y), inside the field; across: (x, y) and (x + 1, y), else
    // (x, y) and (x, y + 1).
    enum class Piece { Across, Down };
    bool blastFits(int x, int y, Piece piece) const;
    // An enemy may step onto two cells holding these codes.
    static bool yokaiPass(int16_t a, int16_t b) { return stagefiles::yokaiPass(a) && stagefiles::yokaiPass(b); }
    // True when the 2 x 2 block at (x, y) is all path: a way out of a grave.
    bool blockOpen(int x, int y) const { return stagefiles::isFreeBlock(*this, x, y); }

    int16_t StartX = 0, StartY = 0;
    std::array<Cell, MaxGraves + 1> Graves{}; // 1..GraveCount
    int16_t GraveCount = 0;
    std::array<Cell, 2> Warps{};
    bool WarpOn = false;

private:
    int16_t cells_[FieldColumns + 2 * Border][FieldRows + 2 * Border];
};

} // namespace game
