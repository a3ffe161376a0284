// SPDX-License-Identifier: GPL-3.0-or-later
#include "fieldpainter.h"

#include "palette.h"

#include "platform/core/paths.h"
#include "platform/media/pictures.h"
#include "platform/core/random.h"

namespace editor {

using platform::Surface;

EditorSheets EditorSheets::load()
{
    // Each sheet is loaded at the pixel size noted beside its field in EditorSheets.
    return {platform::loadPicture(QStringLiteral("ed_Ptile.png"), 271, 16),
            platform::loadPicture(QStringLiteral("ed_PtileB.png"), 250, 16),
            platform::loadPicture(QStringLiteral("ed_PtileBig.png"), 200, 100),
            platform::loadPicture(QStringLiteral("ed_PmyORG.png"), 32, 65)};
}

namespace {

void small(Surface& pm, const Surface& sheet, int sx, Cell c)
{
    // Copies one 16 x 16 picture from the sheet's top row at column sx to the cell's pixel corner;
    // cell (3, 2) lands at (48, 32).
    pm.copyFrom(sheet, sx, 0, CellPixels, CellPixels, CellPixels * c.x, CellPixels * c.y);
}

void big(Surface& pm, const EditorSheets& sheets, int sx, int sy, Cell c)
{
    // A 32 x 32 picture, so the tile drawn at anchor c also covers the cells right of, below and
    // diagonal to it.
    pm.copyFrom(sheets.bigTileSheet, sx, sy, 2 * CellPixels, 2 * CellPixels, CellPixels * c.x, CellPixels * c.y);
}

// The picture of a tile code at c. Path is the plain ground, however it came there: painted, put down by
// a tool, loaded, cleared or undone.
void drawCode(Surface& pm, const EditorSheets& sheets, int code, Cell c)
{
    // Code 0 is painted black. Codes 1 and 2 pick a new random picture on every call: grass one of
    // 14 at 17-pixel steps, code 2 one of 5 at 33-pixel steps. A code not listed draws nothing and
    // leaves the surface as it was.
    switch (code) {
    case 0: pm.fillRect(CellPixels * c.x, CellPixels * c.y, CellPixels, CellPixels, 0xff000000); break;
    case 1: small(pm, sheets.grassSheet, 17 * platform::decorationRnd().below(14), c); break;
    case 4: small(pm, sheets.grassSheet, 238, c); break;
    case 6: small(pm, sheets.grassSheet, 255, c); break;
    case 2: big(pm, sheets, 33 * platform::decorationRnd().below(5), 33, c); break;
    case 3: big(pm, sheets, 165, 33, c); break;
    case 5: big(pm, sheets, 0, 66, c); break;
    case 9: big(pm, sheets, 0, 0, c); break;
    default: break;
    }
}

bool isSmallPicture(int code)
{
    // The same codes as the small-picture cases of drawCode.
    return code == 1 || code == 4 || code == 6;
}

} // namespace

void drawPaint(Surface& pm, const EditorSheets& sheets, int row, Cell c)
{
    // A separator row of the palette draws nothing.
    if (!isSeparator(row))
        drawCode(pm, sheets, paletteTile(row).code, c);
}

void drawHero(Surface& pm, const EditorSheets& sheets, int startX, int startY)
{
    pm.copyFrom(sheets.heroAtRest, 0, 0, 2 * CellPixels, 2 * CellPixels, CellPixels * startX, CellPixels * startY);
}

void eraseHero(Surface& pm, int startX, int startY)
{
    // Fills the hero's 2 x 2 square with black, the path picture; tiles that lay under the hero
    // are not redrawn here.
    pm.fillRect(CellPixels * startX, CellPixels * startY, 2 * CellPixels, 2 * CellPixels, 0xff000000);
}

void drawLoadedField(Surface& pm, const EditorSheets& sheets, const EdMap& map)
{
    for (int x = 0; x < Columns; ++x)
        for (int y = 0; y < Rows; ++y)
            if (isSmallPicture(map.at(x, y)))
                drawCode(pm, sheets, map.at(x, y), {x, y});
    // The 2 x 2 pictures come in a second pass so that no 1 x 1 picture drawn later covers the
    // three cells they spill into.
    for (int x = 0; x < Columns; ++x)
        for (int y = 0; y < Rows; ++y)
            if (stagefiles::isLargeTile(map.at(x, y)))
                drawCode(pm, sheets, map.at(x, y), {x, y});
}

} // namespace editor
