// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing the field surface from the editor's own picture sheets.

#include "edmap.h"
#include "platform/media/surface.h"

namespace editor {

struct EditorSheets {
    platform::Surface grassSheet;    // 271 x 16: grass k 0..13, hidden passage 14, beast path 15 at x = 17k
    platform::Surface pathSheet;   // 250 x 16: path pictures k 0..3 at x = 17k
    platform::Surface bigTileSheet; // 200 x 100: 32 x 32 pictures at a 33-pixel pitch
    platform::Surface heroAtRest;   // 32 x 65: the hero at (0, 0)

    static EditorSheets load();
};

// The picture of one paint of palette row at cell c; a random picture where the tile has several.
void drawPaint(platform::Surface& pm, const EditorSheets& sheets, int row, Cell c);
void drawHero(platform::Surface& pm, const EditorSheets& sheets, int startX, int startY);
void eraseHero(platform::Surface& pm, int startX, int startY);
// A loaded field: 1 x 1 tiles first, then 2 x 2 tiles, each column by column; path stays background.
void drawLoadedField(platform::Surface& pm, const EditorSheets& sheets, const EdMap& map);

} // namespace editor
