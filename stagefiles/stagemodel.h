// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a stage is made of, in one place: the tile codes with their sizes and fillers, the enemy kinds with
// their names, the free 2 x 2 block, and the faults a stage can have. The play screen, the editor, the
// stage text and the packer all read these, so a rule changed here changes everywhere at once.

#include "stagefiles/stagefiles.h"

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>
#include <array>
#include <cstdint>

namespace stagefiles {

namespace tile {
constexpr int16_t Path = 0, Grass = 1, Tombstone = 2, FakeGrave = 3, HiddenPassage = 4, Warp = 5, BeastPath = 6,
                  Grave = 9;
}

struct TileKind {
    int16_t code;         // the digit in the map file
    int size;             // 1 or 2 cells a side
    int16_t filler;       // what the three other cells of a 2 x 2 tile hold
    const char* english;  // for the packer's build log
    const char* japanese; // the editor's caption, also in the faults a player reads (translated as "Tiles")
    bool heroPasses;      // the hero, and the spirit fire in flight, may stand on it
    bool yokaiPass;       // yokai may walk on it
    bool blastPasses;     // a blast's arm may cover it
};

inline constexpr std::array<TileKind, 8> TileKinds{{
    //: Tile names in the editor's palette and in stage faults.
    {tile::Path, 1, 0, "path", QT_TRANSLATE_NOOP("Tiles", "路(空白)"), true, true, true},
    {tile::Grass, 1, 0, "grass", QT_TRANSLATE_NOOP("Tiles", "草"), false, false, false},
    {tile::Tombstone, 2, tile::Grass, "tombstone", QT_TRANSLATE_NOOP("Tiles", "墓標など"), false, false, false},
    {tile::FakeGrave, 2, tile::Grass, "fake grave", QT_TRANSLATE_NOOP("Tiles", "ウソの墓"), false, false, false},
    {tile::HiddenPassage, 1, 0, "hidden passage", QT_TRANSLATE_NOOP("Tiles", "隠し通路"), true, false, false},
    {tile::Warp, 2, tile::Path, "warp zone", QT_TRANSLATE_NOOP("Tiles", "ﾜｰﾌﾟｿﾞｰﾝ"), true, false, true}, // a warp's fillers are path: the hero walks in
    {tile::BeastPath, 1, 0, "beast path", QT_TRANSLATE_NOOP("Tiles", "けもの道"), false, true, false},
    {tile::Grave, 2, tile::Grass, "grave", QT_TRANSLATE_NOOP("Tiles", "墓"), false, false, false},
}};

// The tile with that code; nullptr for a code no tile has (7, 8, anything else).
constexpr const TileKind* tileKind(int code)
{
    for (const TileKind& t : TileKinds)
        if (t.code == code)
            return &t;
    return nullptr;
}
constexpr bool isTileCode(int code) { return tileKind(code) != nullptr; }
constexpr bool isLargeTile(int code) { return isTileCode(code) && tileKind(code)->size == 2; }
constexpr int16_t fillerOf(int code) { return isTileCode(code) ? tileKind(code)->filler : int16_t(0); }
// Who may pass a cell holding code; a code no tile has lets nobody through.
constexpr bool heroPasses(int code) { return isTileCode(code) && tileKind(code)->heroPasses; }
constexpr bool yokaiPass(int code) { return isTileCode(code) && tileKind(code)->yokaiPass; }
constexpr bool blastPasses(int code) { return isTileCode(code) && tileKind(code)->blastPasses; }

// Enemy kinds 0..6, in the order of the roster's counts.
// The names as the stage text writes them; kindName gives them in the player's language ("Yokai").
inline constexpr std::array<const char*, KindCount> KindNames{
    //: Yokai names, shown beside the editor's gauges in 49 pixels: Nopperabo (the faceless ghost), Kappa, Karakasa (the umbrella ghost), Namakubi (a severed head), Kubiguruma (the head wheel), Kakuremino (the cloak of invisibility), Enma (the king of hell).
    QT_TRANSLATE_NOOP("Yokai", "ﾉｯﾍﾟﾗ"), QT_TRANSLATE_NOOP("Yokai", "ｶｯﾊﾟ"),  QT_TRANSLATE_NOOP("Yokai", "ｶﾗｶｻ"),
    QT_TRANSLATE_NOOP("Yokai", "ﾅﾏｸﾋﾞ"), QT_TRANSLATE_NOOP("Yokai", "ｸﾋﾞｸﾞﾙﾏ"), QT_TRANSLATE_NOOP("Yokai", "ｶｸﾚﾐﾉ"),
    QT_TRANSLATE_NOOP("Yokai", "ｴﾝﾏ")};
inline QString kindName(int kind)
{
    return kind >= 0 && kind < KindCount ? QCoreApplication::translate("Yokai", KindNames[size_t(kind)]) : QString();
}

// Four path cells: the block a hero may start on and an enemy may leave a grave through. Any grid with
// at(x, y) that reads two cells past the field.
template <class Grid>
bool isFreeBlock(const Grid& g, int x, int y)
{
    return g.at(x, y) + g.at(x + 1, y) + g.at(x, y + 1) + g.at(x + 1, y + 1) == 0;
}

// A grave at (gx, gy) can let its enemies out when one of the four 2 x 2 blocks beside it is free.
template <class Grid>
bool graveHasOpenSide(const Grid& g, int gx, int gy)
{
    return isFreeBlock(g, gx, gy - 2) || isFreeBlock(g, gx + 2, gy) || isFreeBlock(g, gx, gy + 2)
        || isFreeBlock(g, gx - 2, gy);
}

// Everything that can be wrong with a stage. Each check finds these; the play screen, the editor's save, the
// stage text and the packer each say them in their own words.
enum class StageFault {
    None,
    NotMade,        // an edit slot never saved
    StartOutside,   // the hero's start block lies (partly) outside the field
    StartCell,      // the hero's start block is not four path cells
    TileOutside,    // a 2 x 2 tile sticks out of the field (x, y: its anchor)
    TileFiller,     // a cell of a 2 x 2 tile holds the wrong filler (x, y: the anchor; cx, cy: the cell)
    TileOverlap,    // two 2 x 2 tiles share a cell (x, y: one anchor; cx, cy: the other)
    WarpOverEdge,   // a warp zone anchored in the last column or row
    GraveOverEdge,  // a grave anchored in the last column or row
    GraveShut,      // a grave with no free block beside it
    OneWarp,        // exactly one warp zone
    ManyWarps,      // three or more warp zones
    NoGrave,
    TooManyGraves,  // 100 or more
    NoEnemy,        // all seven counts 0
    CountRange,     // a count outside 0..100, which the editor's gauges cannot show
    NegativeCount,  // a count below 0
    TooManyEnemies, // more than 1000 in all
};

struct StageFaultAt {
    StageFault fault = StageFault::None;
    int x = -1, y = -1;   // the cell the fault concerns, where it has one
    int cx = -1, cy = -1; // a second cell, for the tile faults
    int16_t tile = -1;    // the tile code a tile fault concerns
    int value = 0;        // a number the fault names: graves or warps counted, or the code found in a cell
    explicit operator bool() const { return fault != StageFault::None; }
};

} // namespace stagefiles
