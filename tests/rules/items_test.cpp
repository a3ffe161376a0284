// SPDX-License-Identifier: GPL-3.0-or-later
// The item: expiry, pick-up by the exact anchor, the power table.
#include "rulesfixture.h"

using namespace game;

namespace {

TEST_F(RulesTest, itemShowsFor49TicksThenExpires)
{
    // The item appears at (5, 6) with kind 3 and age 1. The hero stands one column off, so no
    // pick-up happens.
    s.item = {5, 6, 3, 1};
    s.HeroX = 6; // beside it, not on its anchor
    s.HeroY = 6;
    for (int tick = 1; tick <= 49; ++tick) {
        itemStep(s, canvas, host);
        // Age counts up by one per step, from 2 to 50, with the item drawn each time. The next
        // step clears it to 0 and erases the block.
        ASSERT_EQ(s.item.Age, tick + 1);
        ASSERT_EQ(large(5, 6), colour::item(3));
    }
    itemStep(s, canvas, host);
    EXPECT_EQ(s.item.Age, 0);
    EXPECT_EQ(large(5, 6), colour::Background);
    // The pixel at +30 lies inside the 31-pixel block, so the whole square is cleared.
    EXPECT_EQ(at(16 * 5 + 30, 16 * 6 + 30), colour::Background);
    EXPECT_EQ(s.Power, 6);
    EXPECT_TRUE(host.sounds.isEmpty());
}

TEST_F(RulesTest, noItemDrawsNothing)
{
    // Age 0 means no item: nothing is drawn and the age stays 0.
    s.item = {5, 6, 3, 0};
    itemStep(s, canvas, host);
    EXPECT_EQ(s.item.Age, 0);
    EXPECT_EQ(large(5, 6), colour::Background);
}

struct PickCase {
    int16_t kind, power, after;
    const char* sound;
};

class ItemPickUp : public RulesTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(ItemPickUp, changesPowerWithinOneToEighteen)
{
    const PickCase& c = GetParam();
    s.item = {8, 4, c.kind, 20};
    s.Power = c.power;
    s.HeroX = 8;
    s.HeroY = 4;
    // The block is painted first so that erasing it on pick-up can be seen.
    pm.fillRect(16 * 8, 16 * 4, 31, 31, colour::item(c.kind)); // drawn by the last tick
    itemStep(s, canvas, host);
    EXPECT_EQ(s.Power, c.after);
    EXPECT_EQ(s.item.Age, 0);
    EXPECT_EQ(host.sounds, QStringList{QString::fromLatin1(c.sound)});
    EXPECT_EQ(large(8, 4), colour::Background);
    // powerAfterItem gives the same result on its own, without an item on the field.
    EXPECT_EQ(powerAfterItem(c.power, c.kind), c.after);
}

// Kinds 1 to 4 add 2, 3, 5 and 10, capped at 18, and kind 5 jumps to 18; all play hew.wav. Kinds 7
// to 10 take off 2, 3, 5 and 10, floored at 1, and kind 11 drops to 1; all play auch.wav. For
// example, kind 8 at power 3 gives 3 - 3 = 0, raised to 1.
INSTANTIATE_TEST_SUITE_P(
    PowerTable, ItemPickUp,
    ::testing::Values(PickCase{1, 6, 8, "hew.wav"}, PickCase{1, 17, 18, "hew.wav"}, PickCase{2, 6, 9, "hew.wav"},
                      PickCase{2, 16, 18, "hew.wav"}, PickCase{3, 6, 11, "hew.wav"}, PickCase{3, 14, 18, "hew.wav"},
                      PickCase{4, 6, 16, "hew.wav"}, PickCase{4, 9, 18, "hew.wav"}, PickCase{5, 1, 18, "hew.wav"},
                      PickCase{7, 6, 4, "auch.wav"}, PickCase{7, 2, 1, "auch.wav"}, PickCase{8, 6, 3, "auch.wav"},
                      PickCase{8, 3, 1, "auch.wav"}, PickCase{9, 6, 1, "auch.wav"}, PickCase{9, 18, 13, "auch.wav"},
                      PickCase{10, 12, 2, "auch.wav"}, PickCase{10, 6, 1, "auch.wav"},
                      PickCase{11, 18, 1, "auch.wav"}));

TEST_F(RulesTest, onlyTheExactAnchorPicksUp)
{
    // The hero stands one cell off the anchor in five directions. Each time the item only ages
    // from 10 to 11 and stays drawn.
    const std::pair<int, int> near[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}};
    for (const auto& [dx, dy] : near) {
        s.item = {8, 4, 2, 10};
        s.Power = 6;
        s.HeroX = int16_t(8 + dx);
        s.HeroY = int16_t(4 + dy);
        itemStep(s, canvas, host);
        EXPECT_EQ(s.item.Age, 11);
        EXPECT_EQ(s.Power, 6);
        EXPECT_EQ(large(8, 4), colour::item(2));
    }
    EXPECT_TRUE(host.sounds.isEmpty());
}

} // namespace
