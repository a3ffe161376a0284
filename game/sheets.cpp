// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheets.h"

#include "platform/core/paths.h"
#include "platform/media/pictures.h"

namespace game {

// Each field is loaded by file name at the size that the drawing code reads it at. Because of the
// header's rule for missing pictures, load needs no check of its own.
Sheets Sheets::load()
{
    using platform::loadPicture;
    Sheets s;
    s.grassSheet = loadPicture(QStringLiteral("Ptile.png"), 250, 16);
    s.pathSheet = loadPicture(QStringLiteral("PtileB.png"), 250, 16);
    s.bigTileSheet = loadPicture(QStringLiteral("PtileBig.png"), 200, 100);
    s.heroSheet = loadPicture(QStringLiteral("PChara.png"), 131, 197);
    s.heroAtRest = loadPicture(QStringLiteral("PmyORG.png"), 32, 65);
    // Slot k of both arrays takes the files numbered k, so enemy kind 3 reads PTeki3.png and
    // PTekiDie3.png.
    for (int k = 0; k < 7; ++k) {
        s.yokaiSheets[k] = loadPicture(QStringLiteral("PTeki%1.png").arg(k), 131, 131);
        s.yokaiDeathSheets[k] = loadPicture(QStringLiteral("PTekiDie%1.png").arg(k), 296, 65);
    }
    // The width of 41 fits drawSmall's two columns: the picture at x 0..19 and its mask at x
    // 21..40.
    s.fireSheet = loadPicture(QStringLiteral("Pfire.png"), 41, 211);
    s.ballSheet = loadPicture(QStringLiteral("Pball.png"), 41, 211);
    s.flyingHeadSheet = loadPicture(QStringLiteral("PHito.png"), 41, 124);
    s.smokeSheet = loadPicture(QStringLiteral("PSmoke.png"), 84, 33);
    s.tombstoneSheet = loadPicture(QStringLiteral("PTomb.png"), 206, 32);
    s.itemPictures = loadPicture(QStringLiteral("Pitem.png"), 395, 32);
    return s;
}

} // namespace game
