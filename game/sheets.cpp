// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheets.h"

#include "platform/paths.h"

namespace game {

Sheets Sheets::load()
{
    using platform::loadPicture;
    Sheets s;
    s.Ptile = loadPicture(QStringLiteral("Ptile.png"), 250, 16);
    s.PtileB = loadPicture(QStringLiteral("PtileB.png"), 250, 16);
    s.PtileBig = loadPicture(QStringLiteral("PtileBig.png"), 200, 100);
    s.PChara = loadPicture(QStringLiteral("PChara.png"), 131, 197);
    s.PmyORG = loadPicture(QStringLiteral("PmyORG.png"), 32, 65);
    for (int k = 0; k < 7; ++k) {
        s.PTeki[k] = loadPicture(QStringLiteral("PTeki%1.png").arg(k), 131, 131);
        s.PTekiDie[k] = loadPicture(QStringLiteral("PTekiDie%1.png").arg(k), 296, 65);
    }
    s.Pfire = loadPicture(QStringLiteral("Pfire.png"), 41, 211);
    s.Pball = loadPicture(QStringLiteral("Pball.png"), 41, 211);
    s.PHito = loadPicture(QStringLiteral("PHito.png"), 41, 124);
    s.PSmoke = loadPicture(QStringLiteral("PSmoke.png"), 84, 33);
    s.PTomb = loadPicture(QStringLiteral("PTomb.png"), 206, 32);
    s.Pitem = loadPicture(QStringLiteral("Pitem.png"), 395, 32);
    return s;
}

} // namespace game
