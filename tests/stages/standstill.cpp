// SPDX-License-Identifier: GPL-3.0-or-later
#include "standstill.h"

#include "game/setup.h"
#include "game/tick.h"
#include "platform/core/random.h"

#include <algorithm>
#include <memory>

namespace {

using platform::Surface;

// Opaque black filled over the whole surface.
Surface blank(int w, int h)
{
    Surface s(w, h);
    s.fillRect(0, 0, w, h, 0xff000000);
    return s;
}

// Black sheets of the real sizes: the rules draw as they do in play, but nothing here looks at a picture.
const game::Sheets& blankSheets()
{
    // Built once on first use and shared by every RulesOnly, so repeated runs do not redraw the
    // sheets.
    static const game::Sheets sheets = [] {
        game::Sheets t;
        t.grassSheet = blank(250, 16);
        t.pathSheet = blank(250, 16);
        t.bigTileSheet = blank(200, 100);
        t.heroSheet = blank(131, 197);
        t.heroAtRest = blank(32, 65);
        for (auto& p : t.yokaiSheets)
            p = blank(131, 131);
        for (auto& p : t.yokaiDeathSheets)
            p = blank(296, 65);
        t.fireSheet = blank(41, 211);
        t.ballSheet = blank(41, 211);
        t.flyingHeadSheet = blank(41, 124);
        t.smokeSheet = blank(84, 33);
        t.tombstoneSheet = blank(206, 32);
        t.itemPictures = blank(395, 32);
        return t;
    }();
    return sheets;
}

} // namespace

namespace standstill {

// Seeding before setup means any random draw made while setting up already comes from the seeded
// sequence. Loading, scanning and placing the hero follow in that order.
RulesOnly::RulesOnly(const stagefiles::MapRecord& map, const stagefiles::RosterRecord& roster, uint32_t seed)
    : state(std::make_unique<game::PlayState>()), screen(blank(481, 369)), background(blank(481, 369)),
      canvas{screen, background, blankSheets()}
{
    platform::rnd().seed(seed);
    game::PlayState& s = *state;
    game::InitData(s, roster);
    s.field.load(map, false);
    s.field.scanLists();
    game::placeAtStart(s);
}

// Returns the tick on which gameTick first reports HeroKilled; a kill on the first tick gives 1. A
// hero still alive after capTicks also gives capTicks, so a kill on the last tick reads the same
// as survival.
int ticksAlive(const stagefiles::MapRecord& map, const stagefiles::RosterRecord& roster, uint32_t seed, int capTicks)
{
    RulesOnly stage(map, roster, seed);
    game::QuietHost host;
    for (int tick = 1; tick <= capTicks; ++tick)
        if (game::gameTick(*stage.state, stage.canvas, host) == game::TickEnd::HeroKilled)
            return tick;
    return capTicks;
}

// seeds must be at least 1. nth_element puts the (seeds / 2)-th smallest in place. For odd seeds
// that is the median; for even seeds it is the upper middle value (seeds 4 gives index 2, the
// third smallest).
int medianTicksAlive(const stagefiles::MapRecord& map, const stagefiles::RosterRecord& roster, int seeds, int capTicks)
{
    std::vector<int> ticks;
    for (int seed = 1; seed <= seeds; ++seed)
        ticks.push_back(ticksAlive(map, roster, uint32_t(seed), capTicks));
    std::nth_element(ticks.begin(), ticks.begin() + seeds / 2, ticks.end());
    return ticks[size_t(seeds / 2)];
}

} // namespace standstill
