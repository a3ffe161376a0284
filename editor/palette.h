// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tile palette: ten rows, eight of them tiles and two separators that cannot be painted.

#include <QString>
#include <cstdint>

namespace editor {

constexpr int PaletteRowCount = 10;

struct PaletteTile {
    int16_t code;   // written into the anchor (or only) cell
    int16_t filler; // written into the three other cells of a 2 x 2 tile
    int size;       // 1 or 2 cells a side; 0 for a separator
};

const PaletteTile& paletteTile(int row); // rows outside 0..9 read as a separator
QString paletteCaption(int row);
inline bool isSeparator(int row) { return paletteTile(row).size == 0; }
inline bool isBigTile(int row) { return paletteTile(row).size == 2; }

} // namespace editor
