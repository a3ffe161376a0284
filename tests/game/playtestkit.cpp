// SPDX-License-Identifier: GPL-3.0-or-later
#include "playtestkit.h"

#include "platform/core/paths.h"

namespace playtest {

// Sheets::load() supplies the sheets, and then known cells are painted over. Grass and path cells
// are 16 px wide and start 17 px apart, so cell k starts at x = 17k; only cells 0..14 are painted.
// The big-tile sheet is first filled in one colour, and then its two 32 x 32 corners are given
// their own colours.
game::Sheets testSheets()
{
    game::Sheets s = game::Sheets::load();
    for (int k = 0; k < 15; ++k) {
        s.grassSheet.fillRect(17 * k, 0, 16, 16, GrassColour(k));
        s.pathSheet.fillRect(17 * k, 0, 16, 16, PathColour(k));
    }
    s.bigTileSheet.fillRect(0, 0, 200, 100, BigColour);
    s.bigTileSheet.fillRect(0, 0, 32, 32, GraveColour);
    s.bigTileSheet.fillRect(0, 66, 32, 32, WarpColour);
    s.heroSheet.fillRect(0, 0, 131, 66, HeroColour);
    s.heroSheet.fillRect(0, 66, 131, 66, GodHeroColour);
    s.heroSheet.fillRect(0, 132, 131, 65, 0xff000000);
    s.heroAtRest.fillRect(0, 0, 32, 33, RestHeroColour);
    s.heroAtRest.fillRect(0, 33, 32, 32, DeadHeroColour);
    return s;
}

// Every row starts filled with the character '1'. path(), cell() and tile2() then overwrite single
// cells through setCode.
MapBuilder::MapBuilder()
{
    for (auto& row : map_.Rows)
        row.fill('1');
}

MapBuilder& MapBuilder::path(int x, int y, int w, int h)
{
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            map_.setCode(i, j, 0);
    return *this;
}

MapBuilder& MapBuilder::cell(int x, int y, int code)
{
    map_.setCode(x, y, code);
    return *this;
}

MapBuilder& MapBuilder::tile2(int x, int y, int code)
{
    // A code-5 tile gets path (0) in its three other cells, and any other code gets grass (1). The
    // anchor is written after the filler loop, so it replaces the filler at (x, y).
    const int filler = code == 5 ? 0 : 1;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i)
            map_.setCode(x + i, y + j, filler);
    map_.setCode(x, y, code);
    return *this;
}

MapBuilder& MapBuilder::start(int x, int y)
{
    map_.Values[0] = int16_t(x);
    map_.Values[1] = int16_t(y);
    return *this;
}

MapBuilder corridorStage()
{
    MapBuilder b;
    // The grave's 2 x 2 block anchored at (4, 8) covers rows 8 and 9, so its lower row lies right
    // above path row 10. The start (10, 10) lies on that path.
    b.path(0, 10, 30, 2).tile2(4, 8, 9).start(10, 10);
    return b;
}

stagefiles::RosterRecord roster(std::initializer_list<int> counts)
{
    stagefiles::RosterRecord r;
    int k = 0;
    // Counts fill slots 0, 1, 2 … in the order given. The list must not be longer than Count,
    // because k is not bounded.
    for (int c : counts)
        r.Count[k++] = int16_t(c);
    return r;
}

void saveStage(int stage, const stagefiles::MapRecord& map, const stagefiles::RosterRecord& roster)
{
    using namespace stagefiles;
    stagefiles::saveStage(platform::dataFile(MapFileName), platform::dataFile(RosterFileName), stage, map, roster);
}

} // namespace playtest
