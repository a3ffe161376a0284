// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's grid of tile codes: the 30 x 23 field inside a border of grass two cells wide, so the grave
// check may look three cells past any grave without leaving the grid, and the outside counts as blocked.

#include "stagefiles/stagecheck.h"

#include <cstdint>

namespace editor {

constexpr int Columns = stagefiles::MapColumns;
constexpr int Rows = stagefiles::MapRows;
constexpr int CellPixels = 16;

struct Cell {
    int x = 0, y = 0;
    bool operator==(const Cell&) const = default;
};

class EdMap {
public:
    EdMap() { reset(); }

    // Every cell grass, then the field all path.
    void reset();
    // The field all path; the border stays grass.
    void clearField();

    int16_t at(int x, int y) const { return grid_.at(x, y); }
    // Field cells only; the border never changes.
    void set(int x, int y, int16_t code);
    bool inField(int x, int y) const { return x >= 0 && x < Columns && y >= 0 && y < Rows; }

    const stagefiles::BorderedGrid& grid() const { return grid_; }
    bool sameField(const EdMap& other) const;

private:
    stagefiles::BorderedGrid grid_;
};

} // namespace editor
