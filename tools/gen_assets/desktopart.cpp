// SPDX-License-Identifier: GPL-3.0-or-later
// The application icon. Every icon size is a whole multiple of a pixel-art
// master, enlarged without smoothing, so each pixel of the face stays a crisp square at any size.
#include "desktopart.h"

#include "hero.h"
#include "palette.h"

#include <QDir>

#include <cstdio>
#include <map>

namespace art {
namespace {

// Her face alone for the smallest sizes, where the sprite's head would blur into the hood: ears, golden
// eyes and the red scarf are what make her recognisable at 16 pixels.
Canvas smallFace()
{
    static const Palette p{
        {'K', pal::outline}, {'H', 0xFF2A2C5C}, {'h', 0xFF4A5090}, {'i', 0xFF16163A}, {'P', 0xFFC06A88},
        {'S', pal::skin2},   {'s', pal::skin1},  {'E', pal::gold3},  {'e', pal::gold1},  {'R', pal::red2},
        {'r', pal::red1},    {'Y', pal::gold2},
    };
    static const char* const half[16] = {
        ".KK.....", ".KhK....", ".KPHK...", ".KPHHKKK", "KhHHHHHH", "KhHHHHHH", "KHHiiiii", "KHiSSSSS",
        "KHiSKEES", "KHiSKeES", "KHHSSSSS", ".KHHSSSs", ".KrRRRRR", "KHrrRRRR", "KHhHHHHY", "KHhHHHHH",
    };
    PixelMap rows;
    for (const char* h : half) {
        std::string left(h), right(left.rbegin(), left.rend());
        rows.push_back(left + right);
    }
    Canvas c(16, 16);
    c.map(0, 0, rows, p);
    return c;
}

// Her head and shoulders from the play sprite, pixel for pixel, before a full moon in a round frame.
Canvas medallion()
{
    Canvas c(32, 32);
    const double centre = 15.5;
    c.disc(centre, centre, 15.6, pal::outline);
    c.disc(centre, centre, 14.6, pal::sky1);
    // a full moon right behind her head, so the dark hood stands out against it
    c.disc(centre, 12.5, 11.2, pal::moon2);
    c.disc(centre, 12.5, 10.2, pal::moon1);
    c.disc(centre - 1, 11.5, 8.6, pal::moon0);
    const Canvas hero = heroResting();
    Canvas portrait(32, 32);
    portrait.draw(hero, 1, 4);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const double dx = x + 0.5 - (centre + 0.5), dy = y + 0.5 - (centre + 0.5);
            if (portrait.covered(x, y) && dx * dx + dy * dy < 14.6 * 14.6)
                c.set(x, y, portrait.get(x, y));
        }
    return c;
}

QImage enlarged(const Canvas& master, int size)
{
    return master.image().scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

bool save(const QImage& img, const QDir& out, const QString& name)
{
    if (img.save(out.filePath(name), "PNG"))
        return true;
    std::fprintf(stderr, "gen_assets: cannot write %s\n", qPrintable(out.filePath(name)));
    return false;
}

} // namespace

int writeDesktopArt(const QString& outDir)
{
    const QDir out(outDir);
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "gen_assets: cannot create %s\n", qPrintable(out.path()));
        return 1;
    }
    const Canvas small = smallFace(), large = medallion();
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const Canvas& master = size % 32 == 0 ? large : small;
        if (!save(enlarged(master, size), out, QStringLiteral("icon-%1.png").arg(size)))
            return 1;
    }
    return 0;
}

} // namespace art
