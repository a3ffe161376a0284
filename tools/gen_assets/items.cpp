// SPDX-License-Identifier: GPL-3.0-or-later
// Items: kinds 1..5 are warm, bright charms that raise the blast's power, 7..11 their crimson cursed twins
// that lower it. Within a family the shape tells the strength: flame, magatama, coin, bell, jewel.
#include "catalogue.h"
#include "palette.h"
#include "sheet.h"
#include "tiles.h"

#include <cmath>

namespace art {
namespace {

struct Tones {
    QRgb halo0, halo1, dark, mid, light, shine, accent;
};

const Tones kBlessed{0xFF2A1408, 0xFF5A2A0C, pal::gold0, pal::gold2, pal::gold3, pal::gold4, pal::red3};
// cursed charms are blood-crimson: apart from the golden charms, the violet soul balls and the jade warp ring
const Tones kCursed{0xFF220A12, 0xFF5A1430, 0xFF3A0C20, 0xFFB0245E, 0xFFE0508C, 0xFFFFB0D0, pal::red2};

void halo(Canvas& c, const Tones& t, int tier, bool cursed)
{
    // the item lies on the path: the same dark earth around it
    for (int y = 0; y < 31; y += 16)
        for (int x = 0; x < 31; x += 16)
            c.draw(pathTile((x + y) / 16 % 4), x, y);
    const double r = 11 + tier;
    c.disc(15, 15, r, t.halo0);
    // rays for charms, drips of miasma for curses
    for (int i = 0; i < 8 + tier * 2; ++i) {
        const double a = i * 6.2831853 / (8 + tier * 2) + (cursed ? 0.2 : 0);
        for (double d = 6; d < r + 2; d += 1)
            if (int(d) % 2 == 0 || !cursed)
                c.set(int(15.5 + std::cos(a) * d), int(15.5 + std::sin(a) * d), t.halo1);
    }
    c.disc(15, 15, 8.5, t.halo0);
}

void pips(Canvas& c, const Tones& t, int tier)
{
    for (int i = 0; i < tier; ++i) {
        const int x = 15 - (tier - 1) * 2 + i * 4;
        c.rect(x, 27, 2, 2, t.light);
        c.set(x, 27, t.shine);
    }
}

void charm(Canvas& c, const Tones& t, int tier, bool cursed)
{
    switch (tier) {
    case 1: // a little flame
        c.ellipse(15.5, 17, 5.5, 6, t.dark);
        c.polygon({{10, 17}, {15.5, 5}, {21, 17}}, t.dark);
        c.ellipse(15.5, 17.5, 4.5, 5, t.mid);
        c.polygon({{11.5, 17}, {15.5, 7}, {19.5, 17}}, t.mid);
        c.ellipse(15.5, 18.5, 2.5, 3, t.light);
        c.set(15, 17, t.shine);
        break;
    case 2: // magatama
        c.disc(13.5, 12.5, 6.5, t.dark);
        c.disc(13.5, 12.5, 5.5, t.mid);
        c.polygon({{8, 13}, {19, 13}, {16, 22}, {10, 24}}, t.mid);
        c.line(8, 13, 10, 24, t.dark);
        c.line(10, 24, 16, 22, t.dark);
        c.disc(14, 11, 2, t.halo0);
        c.set(11, 9, t.shine);
        c.line(11, 15, 12, 19, t.light);
        break;
    case 3: // an oval gold coin
        c.ellipse(15.5, 15, 7.5, 10, t.dark);
        c.ellipse(15.5, 15, 6.5, 9, t.mid);
        c.ellipse(14.5, 13, 3.5, 6, t.light);
        for (int y = 8; y <= 22; y += 2)
            c.rect(13, y, 6, 1, t.mid);
        c.rect(14, 13, 3, 4, t.dark);
        c.set(11, 8, t.shine);
        break;
    case 4: // a bell on a red cord
        c.rect(14, 4, 3, 4, t.accent);
        c.disc(15.5, 15, 8, t.dark);
        c.disc(15.5, 15, 7, t.mid);
        c.disc(13.5, 13, 3.5, t.light);
        c.rect(8, 15, 16, 1, t.dark);
        c.rect(14, 17, 3, 4, t.halo0);
        c.rect(15, 20, 1, 3, t.halo0);
        c.set(12, 11, t.shine);
        break;
    default: // the flaming jewel, the strongest
        c.polygon({{15.5, 1}, {24, 12}, {22, 24}, {9, 24}, {7, 12}}, t.accent);
        c.polygon({{15.5, 4}, {22, 13}, {20, 22}, {11, 22}, {9, 13}}, t.dark);
        c.disc(15.5, 16, 6.5, t.mid);
        c.disc(14.5, 14, 4, t.light);
        c.disc(13.5, 13, 1.6, t.shine);
        c.polygon({{15.5, 3}, {17.5, 9}, {13.5, 9}}, t.light);
        break;
    }
    if (cursed) { // cracks and an evil eye
        c.line(12, 10, 16, 16, pal::black);
        c.line(16, 16, 14, 21, pal::black);
        c.rect(17, 15, 2, 2, 0xFFC8E030); // a sickly yellow eye on the crimson
        c.set(17, 15, 0xFFF4FFA0);
    }
    pips(c, t, tier);
}

QImage itemSheet()
{
    Sheet s(395, 32);
    for (int k = 1; k < 12; ++k) {
        if (k == 6)
            continue; // never placed
        const bool cursed = k > 6;
        const int tier = cursed ? k - 6 : k;
        const Tones& t = cursed ? kCursed : kBlessed;
        Canvas c(31, 31);
        halo(c, t, tier, cursed);
        charm(c, t, tier, cursed);
        s.opaque(c, 33 * k, 0);
    }
    return s.image();
}

} // namespace

void addItemPictures(Pictures& out)
{
    out.push_back({"Pitem.png", itemSheet});
}

} // namespace art
