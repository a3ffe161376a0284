// SPDX-License-Identifier: GPL-3.0-or-later
// The hero クロネム: a girl detective in a moonlit hooded cape with cat ears, a red scarf and golden eyes.
// Four directions, two walking frames, a God-mode glow inside the same silhouette, a resting and a
// fallen picture.
#include "catalogue.h"
#include "hero.h"
#include "moonlight.h"
#include "palette.h"
#include "sheet.h"
#include "tiles.h"

#include <algorithm>

namespace art {
namespace {

// Her cape is a warm lantern orange, a hue no tile of the moonlit field uses (grass and jade are green,
// stones blue-grey, earth dark): she stands out from the path, the grass, the graves and the stones
// alike, and from the title's black key-guide panel, in every facing.
constexpr QRgb kCape = 0xFFFFA838, kCapeLit = 0xFFFFD088, kCapeShade = 0xFFF08C2C, kCloth = 0xFFD0C4FC,
               kClothDark = 0xFFAC9CE4, kLegs = 0xFFB8B0EC, kBoots = 0xFFD89A64;

const Palette& heroPalette()
{
    static const Palette p{
        {'K', pal::outline},   {'H', kCape},      {'h', kCapeLit}, {'i', kCapeShade}, {'P', 0xFFC06A88},
        {'S', pal::skin2},     {'s', pal::skin1}, {'E', pal::gold3}, {'e', pal::gold1}, {'R', pal::red2},
        {'r', pal::red1},      {'C', kCloth},     {'c', kClothDark}, {'Y', pal::gold2}, {'L', kLegs},
        {'B', kBoots},         {'W', pal::white}, {'X', pal::red1},
    };
    return p;
}

// The hero's colours in God mode: a holy glow, same pixels, so the normal masks still fit.
const std::vector<std::pair<QRgb, QRgb>>& godSwaps()
{
    static const std::vector<std::pair<QRgb, QRgb>> s{
        {pal::outline, 0xFF60D8FF}, {kCape, 0xFFF4ECC8},       {kCapeLit, pal::white}, {kCapeShade, 0xFFC8B070},
        {kCloth, pal::gold2},       {kClothDark, pal::gold1}, {kLegs, 0xFFB8C8FF},    {kBoots, pal::gold1},
        {pal::red2, pal::red3},     {pal::red1, pal::red2},   {pal::gold3, 0xFF40FFFF}, {pal::gold1, 0xFF008CA0},
    };
    return s;
}

PixelMap symmetric(const PixelMap& halves)
{
    PixelMap out;
    for (const auto& h : halves) {
        std::string r = h;
        std::reverse(r.begin(), r.end());
        out.push_back(h + r);
    }
    return out;
}

const PixelMap& frontBody()
{
    static const PixelMap m = symmetric({
        "...KK.....",
        "..KhHK....",
        "..KhPHK...",
        "..KHPHHKKK",
        "..KHHHHHHH",
        ".KHhhHHHHH",
        ".KHhHHHHHH",
        ".KHHHiiiii",
        ".KHHiSSSSS",
        ".KHiSSSSSS",
        ".KHiSKEESS",
        ".KHiSKeESS",
        ".KHHSsSSSS",
        ".KHHsSSSSs",
        "..KHHsSSSS",
        "..KrRRRRRR",
        ".KHHrrRRRR",
        "KHhHHHHHrR",
        "KHhHHHHHCR",
        "KHhHHHHHCY",
        "KHHHHHHHCC",
        "KHHHHHHHCY",
        "KsKHHHHHCC",
        ".KKcCCCCCC",
        "..KKcccccc",
    });
    return m;
}

const PixelMap& backBody()
{
    static const PixelMap m = symmetric({
        "...KK.....",
        "..KhHK....",
        "..KhHHK...",
        "..KHHHHKKK",
        "..KHHHHHHH",
        ".KHhhHHHHH",
        ".KHhHHHHHi",
        ".KHhHHHHHi",
        ".KHHHHHHHi",
        ".KHHHHHHHi",
        ".KHHHHHHHi",
        ".KHHHHHHHi",
        ".KHHHHHHHi",
        ".KHHHHHHHH",
        "..KHHHHHHH",
        "..KrRRRRRR",
        ".KHHHHHHrR",
        "KHhHHHHHrR",
        "KHhHiHHHHr",
        "KHhHiHHHHH",
        "KHHHiHHHHH",
        "KHHHHiHHHH",
        "KsKHHiHHHH",
        ".KKcCCCCCC",
        "..KKcccccc",
    });
    return m;
}

const PixelMap& sideBody()
{
    static const PixelMap m{
        "........KK..........",
        ".......KhHK.........",
        "......KhPHK.........",
        ".....KKHPHHKKK......",
        "....KHHHHHHHHHK.....",
        "...KHhhHHHHHHHHK....",
        "...KHhHHHHHHHHHHK...",
        "..KHHHHHHHHiiiiHK...",
        "..KHHHHHHHiSSSSSK...",
        "..KHHHHHHiSSSSSSSK..",
        "..KHHHHHHiSSSSKESK..",
        "..KHHHHHHiSSSSKeSK..",
        "..KHHHHHHHSSSSSSSSK.",
        "...KHHHHHHsSSSSSsK..",
        "....KHHHHHHsSSSSK...",
        "..KRRKrRRRRRRRRK....",
        ".KRrrKHHrRRRRRK.....",
        "..KKrKHHHHHHCHHK....",
        "....KHhHHHHHCHHK....",
        "....KHhHHHHHYHHK....",
        "....KHHHHHHHCHHHK...",
        "....KHHHHHHHCSsK....",
        "....KKHHHHHHHKKK....",
        ".....KcCCCCCCcK.....",
        ".....KKcccccKK......",
    };
    return m;
}

const PixelMap& frontLegs(int frame)
{
    static const PixelMap f[3] = {
        {"......KLLK..KLLK....",
         "......KLLK..KBBK....",
         "......KBBK..KKKK....",
         "......KBBK..........",
         "......KKKK.........."},
        {"....KLLK..KLLK......",
         "....KBBK..KLLK......",
         "....KKKK..KBBK......",
         "..........KBBK......",
         "..........KKKK......"},
        {"......KLLKKLLK......", // standing still
         "......KLLKKLLK......",
         "......KBBKKBBK......",
         ".....KBBBKKBBBK.....",
         ".....KKKKKKKKKK....."},
    };
    return f[frame];
}

const PixelMap& sideLegs(int frame)
{
    static const PixelMap f[2] = {
        {"......KLLKKLLK......",
         ".....KLLK..KLLK.....",
         "....KBBK....KBBK....",
         "....KBBBK...KBBBK...",
         "....KKKKK...KKKKK..."},
        {".......KLLLLK.......",
         ".......KLLLLK.......",
         ".......KBBBBK.......",
         ".......KBBBBBK......",
         ".......KKKKKKK......"},
    };
    return f[frame];
}

constexpr int kLeft = 5, kTop = 1;

} // namespace

namespace {

Canvas drawnHero(int dir, int frame, bool god)
{
    Canvas c(31, 31);
    const Palette& p = heroPalette();
    switch (dir) {
    case 0:
        c.map(kLeft, kTop, backBody(), p);
        c.map(kLeft, kTop + 25, frontLegs(frame), p);
        break;
    case 2:
        c.map(kLeft, kTop, frontBody(), p);
        c.map(kLeft, kTop + 25, frontLegs(frame), p);
        break;
    case 1:
    case 3:
        c.map(kLeft, kTop, sideBody(), p);
        c.map(kLeft, kTop + 25, sideLegs(frame), p);
        if (dir == 3)
            c = c.mirrored();
        break;
    default:
        break;
    }
    if (god)
        c.recolour(godSwaps());
    return c;
}

} // namespace

Canvas heroFigure(int dir, int frame, bool god)
{
    // lit by the moon as the yokai are, so that she stands out from the grass as well as from the path
    static const double gain =
        moonlightGain([](int i) { return drawnHero(i / 2, i % 2, false); }, 6, 3.2, 2.6);
    return moonlit(drawnHero(dir, frame, god), gain);
}

Canvas heroResting()
{
    Canvas c(31, 31);
    c.map(kLeft, kTop, frontBody(), heroPalette());
    c.map(kLeft, kTop + 25, frontLegs(2), heroPalette());
    return c;
}

Canvas heroFallen()
{
    // She lies on her side, eyes shut, her soul flickering up from her as a small blue fire.
    static const PixelMap lying{
        "...KK.......................",
        "..KhPK......................",
        "..KhHHK.....................",
        ".KHHHHHKK...................",
        "KHhHHHHHHK..KKKKKKKKKK......",
        "KHHHiiiiiHKKRCCCCCCCCCKKKKK.",
        "KHHiSSSSSiHRrCCCCCCYCCLLLBBK",
        "KHHiKKSSSiHRRCCCCCCCCCLLLBBK",
        "KHHisSSSsiHrRCCCCCCCCCKKKBBK",
        ".KHHsSSSsHKKcccccccccKK..KKK",
        "..KKKKKKKK.KKKKKKKKKKK......",
    };
    Canvas c(32, 32);
    c.map(2, 17, lying, heroPalette());
    c.disc(15, 11, 3.2, pal::fire1);
    c.disc(15, 11, 2.2, pal::fire2);
    c.line(16, 8, 17, 4, pal::fire1);
    c.line(15, 8, 16, 5, pal::fire2);
    c.set(18, 2, pal::fire1);
    c.set(14, 10, pal::fire4);
    c.set(15, 11, pal::fire3);
    return c;
}

void addHeroPictures(Pictures& out)
{
    out.push_back({"PChara.png", [] {
                       Sheet s(131, 197);
                       for (int dir = 0; dir < 4; ++dir)
                           for (int frame = 0; frame < 2; ++frame) {
                               const Canvas normal = heroFigure(dir, frame, false);
                               s.picture(normal, 33 * dir, 33 * frame);
                               s.picture(heroFigure(dir, frame, true), 33 * dir, 33 * (2 + frame));
                               s.mask(normal, 33 * dir, 33 * (4 + frame));
                           }
                       return s.image();
                   }});
    auto origin = [] {
        Sheet s(32, 65);
        s.opaque(heroResting(), 0, 0);
        Canvas fallen(32, 32); // she lies on the path
        for (int i = 0; i < 4; ++i)
            fallen.draw(pathTile(i), 16 * (i % 2), 16 * (i / 2));
        fallen.draw(heroFallen(), 0, 0);
        s.opaque(fallen, 0, 33);
        return s.image();
    };
    out.push_back({"PmyORG.png", origin});
    out.push_back({"ed_PmyORG.png", origin});
}

} // namespace art
