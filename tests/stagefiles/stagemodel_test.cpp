// SPDX-License-Identifier: GPL-3.0-or-later
#include "stagefiles/stagemodel.h"
#include "stagefiles/stagecheck.h"
#include "stagefiles/stagetext.h"

#include <gtest/gtest.h>
#include <set>

using namespace stagefiles;

namespace {

MapRecord allPath()
{
    MapRecord map;
    for (int y = 0; y < MapRows; ++y)
        for (int x = 0; x < MapColumns; ++x)
            map.setCode(x, y, tile::Path);
    return map;
}

} // namespace

// The text reader, the editor and the play field all lay a 2 x 2 tile from the one table: a tile laid with
// its own fillers is whole, and any other code in one of its cells is named as a filler fault.
TEST(StageModel, aLargeTileIsWholeOnlyWithItsOwnFillers)
{
    for (const TileKind& t : TileKinds) {
        if (t.size != 2)
            continue;
        MapRecord map = allPath();
        map.setCode(5, 5, t.code);
        map.setCode(6, 5, t.filler);
        map.setCode(5, 6, t.filler);
        map.setCode(6, 6, t.filler);
        EXPECT_TRUE(stagetext::tileFaults(map).isEmpty()) << t.english;
        for (const TileKind& other : TileKinds) {
            if (other.code == t.filler || other.size == 2)
                continue;
            MapRecord wrong = map;
            wrong.setCode(6, 6, other.code);
            const QStringList faults = stagetext::tileFaults(wrong);
            ASSERT_EQ(faults.size(), 1) << t.english << " with " << other.english;
            EXPECT_TRUE(faults.front().contains(QStringLiteral("needs %1 in cell (6,6), not %2").arg(t.filler).arg(other.code)))
                << faults.front().toStdString();
        }
    }
}

TEST(StageModel, codesSevenAndEightAreNoTiles)
{
    std::set<int> codes;
    for (const TileKind& t : TileKinds)
        EXPECT_TRUE(codes.insert(t.code).second) << "code " << t.code << " twice";
    for (int code : {-1, 7, 8, 10, int('0')}) {
        EXPECT_FALSE(isTileCode(code)) << code;
        EXPECT_FALSE(isLargeTile(code)) << code;
    }
}

TEST(StageModel, kindNamesNameTheSevenKindsOnly)
{
    std::set<QString> names;
    for (int k = 0; k < KindCount; ++k) {
        EXPECT_FALSE(kindName(k).isEmpty()) << k;
        names.insert(kindName(k));
    }
    EXPECT_EQ(int(names.size()), KindCount);
    EXPECT_TRUE(kindName(-1).isEmpty());
    EXPECT_TRUE(kindName(KindCount).isEmpty());
}

// The hero's start, a grave's way out and the play field's exit test are one rule: four path cells, the
// grass border counting as closed.
TEST(StageModel, aFreeBlockIsFourPathCells)
{
    for (const TileKind& t : TileKinds) {
        for (int corner = 0; corner < 4; ++corner) {
            MapRecord map = allPath();
            map.setCode(10 + corner % 2, 10 + corner / 2, t.code);
            const BorderedGrid g = BorderedGrid::fromMap(map);
            EXPECT_EQ(isFreeBlock(g, 10, 10), t.code == tile::Path) << t.english << " in corner " << corner;
        }
    }
    const BorderedGrid g = BorderedGrid::fromMap(allPath());
    EXPECT_TRUE(isFreeBlock(g, 0, 0));
    EXPECT_FALSE(isFreeBlock(g, -1, 0)) << "the border is grass";
    EXPECT_FALSE(isFreeBlock(g, MapColumns - 1, MapRows - 2));
}
