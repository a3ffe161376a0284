// SPDX-License-Identifier: GPL-3.0-or-later
// The burst: reach of the arms, the bands that catch enemies and the hero, chain points, items and the clear.
#include "rulesfixture.h"

#include "platform/core/random.h"

#include <QImage>

using namespace game;

namespace {

// One measureBlast case: the fire's cell and power, an optional tile placed on an otherwise open
// field, and the arm lengths expected. The name becomes the test's suffix through the
// instantiation's name generator.
struct ReachCase {
    const char* name;
    int fx, fy, power;
    int16_t code; // a refusing or passing tile at (tx, ty), or -1 for none
    int tx, ty;
    // Up, right, down and left, in that order. The open cases show an arm holds at most power + 1
    // pieces, so power 1 gives 2 and power 18 gives 19.
    BlastArms expected;
};

class BlastReach : public RulesTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(BlastReach, armsStopAtTheFirstRefusedPieceAndTheFieldEdge)
{
    const ReachCase& c = GetParam();
    // path covers the rectangle from (0, 0) to (29, 22) first, so the only refusing piece is the
    // one a case sets. Each length then comes from that tile, the power cap or the field edge.
    path(0, 0, 29, 22);
    if (c.code >= 0)
        s.field.set(c.tx, c.ty, c.code);
    const BlastArms a = measureBlast(s.field, c.fx, c.fy, c.power);
    EXPECT_EQ(a.up, c.expected.up);
    EXPECT_EQ(a.right, c.expected.right);
    EXPECT_EQ(a.down, c.expected.down);
    EXPECT_EQ(a.left, c.expected.left);
}

// Worked from the open case at (10, 10) with power 18: up reaches row 0 in 11 pieces and left
// reaches column 0 in 11. Down reaches row 22 in 13. Right would need 20 pieces to reach column
// 29, so it is capped at 19. A HiddenPassage at (11, 10) leaves right 1, one at (12, 10) leaves it
// 2, and Warp is the one placed tile that lets the arm through.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlastReach,
    ::testing::Values(
        ReachCase{"power1_open", 10, 10, 1, -1, 0, 0, {2, 2, 2, 2}},
        ReachCase{"power18_open_to_the_edges", 10, 10, 18, -1, 0, 0, {11, 19, 13, 11}},
        ReachCase{"power18_in_the_corner", 0, 0, 18, -1, 0, 0, {1, 19, 19, 1}},
        ReachCase{"grass_stops_up", 10, 10, 18, tile::Grass, 11, 5, {5, 19, 13, 11}},
        ReachCase{"tombstone_stops_up_at_2", 10, 10, 18, tile::Tombstone, 11, 8, {2, 19, 13, 11}},
        ReachCase{"hidden_passage_in_own_column_no_right_arm", 10, 10, 18, tile::HiddenPassage, 11, 10,
                  {11, 1, 13, 11}},
        ReachCase{"hidden_passage_in_own_corner_no_right_or_down_arm", 10, 10, 18, tile::HiddenPassage, 11, 11,
                  {11, 1, 1, 11}},
        ReachCase{"hidden_passage_stops_right", 10, 10, 18, tile::HiddenPassage, 12, 10, {11, 2, 13, 11}},
        ReachCase{"beast_path_stops_left", 10, 10, 18, tile::BeastPath, 7, 11, {11, 19, 13, 3}},
        ReachCase{"grave_stops_down", 10, 10, 18, tile::Grave, 10, 15, {11, 19, 5, 11}},
        ReachCase{"fake_grave_stops_power1_left", 10, 10, 1, tile::FakeGrave, 9, 10, {2, 2, 2, 1}},
        ReachCase{"warp_lets_it_through", 10, 10, 18, tile::Warp, 10, 14, {11, 19, 13, 11}}),
    [](const auto& info) { return std::string(info.param.name); });

// A cell that first takes a walking enemy and then the hero, with whether a power-1 burst at (10,
// 10) should catch each there.
struct BandCase {
    int x, y;
    bool enemyCaught, heroCaught;
};

class BlastBands : public RulesTest, public ::testing::WithParamInterface<BandCase> {
protected:
    // Sets up a burst at the given cell. KillTarget 100 keeps a lone kill from reaching the
    // target, so no clear disturbs the counts the test reads.
    void fireAt(int fx, int fy, int power)
    {
        path(0, 0, 29, 22);
        s.FireOn = true;
        s.FireX = int16_t(fx);
        s.FireY = int16_t(fy);
        s.Power = int16_t(power);
        s.KillTarget = 100;
        s.HeroX = 25; // out of the blast unless a case puts him in
        s.HeroY = 20;
    }
};

// Power 1 at (10, 10): enemies from x 8 to 11 in rows 9..11 and y 8 to 11 in columns 9..11; the hero's
// bands lose the left column and the top row.
TEST_P(BlastBands, enemyBandsReachOneFurtherLeftAndUpThanTheHeros)
{
    const BandCase& c = GetParam();
    fireAt(10, 10, 1);
    // In the enemy half the hero stays at (25, 20), out of a power-1 burst, so host.kills must
    // stay 0. Only the enemy's State shows the catch, and 20 is the first kill's state.
    walker(0, c.x, c.y);
    burstFire(s, canvas, host);
    EXPECT_EQ(s.Enemies[0].State == 20, c.enemyCaught) << c.x << "," << c.y;
    EXPECT_EQ(host.kills, 0);

    // Copying a default PlayState over the fixture's state removes the enemy and the fire before
    // the hero half. The fresh FakeHost likewise starts its kill count at 0.
    auto fresh = std::make_unique<PlayState>();
    *state = *fresh;
    FakeHost heroHost;
    fireAt(10, 10, 1);
    s.HeroX = int16_t(c.x);
    s.HeroY = int16_t(c.y);
    burstFire(s, canvas, heroHost);
    EXPECT_EQ(heroHost.kills, c.heroCaught ? 1 : 0) << c.x << "," << c.y;
}

// Read against the bands: (8, 10) and (9, 8) catch an enemy but not the hero, and (9, 9) catches
// both. (8, 8) and (12, 12) catch neither, because those corners fall outside both bands.
INSTANTIATE_TEST_SUITE_P(Power1, BlastBands,
                         ::testing::Values(BandCase{8, 10, true, false}, BandCase{7, 10, false, false},
                                           BandCase{9, 10, true, true}, BandCase{11, 10, true, true},
                                           BandCase{12, 10, false, false}, BandCase{8, 11, true, false},
                                           BandCase{8, 12, false, false}, BandCase{11, 9, true, true},
                                           BandCase{10, 8, true, false}, BandCase{10, 7, false, false},
                                           BandCase{9, 9, true, true}, BandCase{10, 11, true, true},
                                           BandCase{10, 12, false, false}, BandCase{8, 8, false, false},
                                           BandCase{12, 12, false, false}, BandCase{9, 8, true, false}));

// A HiddenPassage at (11, 10) cuts the right arm to 1, so only the vertical band still covers
// column 11. Walker 0 on the passage is the first kill (State 20) and walker 2 at (11, 12) the
// second (21). Walker 1 at (12, 10) keeps walking at State 10.
TEST_F(RulesTest, refusedRightArmLeavesOnlyTheVerticalBandOnTheRight)
{
    path(0, 0, 29, 22);
    s.field.set(11, 10, tile::HiddenPassage);
    s.FireOn = true;
    s.FireX = s.FireY = 10;
    s.Power = 18;
    s.KillTarget = 100;
    walker(0, 11, 10);  // in the vertical band only
    walker(1, 12, 10);  // beyond the missing right arm
    walker(2, 11, 12);  // below the right column, in the vertical band
    burstFire(s, canvas, host);
    EXPECT_EQ(s.Enemies[0].State, 20);
    EXPECT_EQ(s.Enemies[1].State, 10);
    EXPECT_EQ(s.Enemies[2].State, 21);
}

// Power 18 at (10, 10) reaches far along row 10 and column 10, so walkers put there are caught.
// The hero at (25, 20) is outside both bands, and KillTarget 100 keeps the clear away.
class ChainTest : public RulesTest {
protected:
    void SetUp() override
    {
        path(0, 0, 29, 22);
        s.FireOn = true;
        s.FireX = s.FireY = 10;
        s.Power = 18;
        s.KillTarget = 100;
        s.HeroX = 25;
        s.HeroY = 20;
    }
};

// Kinds cycle 0 to 5, so none is the kind 6 that skips counting. Worked: walker k = 9 is kill 9
// counted from 0, giving State 20 + 9 % 8 = 21 and Points 100 × 10 = 1000. The points sum to 5500,
// so Score goes from 1000 to 6500 and Killed from 2 to 12.
TEST_F(ChainTest, kthKillScores100kAndStartsDyingAt20PlusChainMod8)
{
    for (int k = 0; k < 10; ++k)
        walker(k, k, 10, int16_t(k % 6));
    s.Score = 1000;
    s.Killed = 2;
    burstFire(s, canvas, host);
    int32_t sum = 0;
    for (int k = 0; k < 10; ++k) {
        const Enemy& e = s.Enemies[k];
        EXPECT_EQ(e.State, 20 + k % 8) << k;
        EXPECT_EQ(e.Points, 100 * (k + 1)) << k;
        EXPECT_EQ(e.Speed, 1) << k;
        sum += 100 * (k + 1);
    }
    EXPECT_EQ(sum, 100 * 10 * 11 / 2);
    EXPECT_EQ(s.Score, 1000 + sum);
    EXPECT_EQ(s.Killed, 12);
    EXPECT_EQ(s.OnField, 0);
    EXPECT_EQ(host.scoreLabel, QString::number(1000 + sum));
    EXPECT_EQ(host.killedLabel, QStringLiteral("12 / 10"));
    // beep0.wav plays even when a burst kills nothing, as the rising-enemy test shows. scream.wav
    // plays once for all ten kills.
    EXPECT_EQ(host.sounds, (QStringList{"beep0.wav", "scream.wav"}));
    EXPECT_FALSE(s.FireOn);
}

// Worked along the row from x 3: the first kind 6 meets an empty chain and gets State 20 with 0
// points, then the kind 0 is kill 0 (20, 100). The second kind 6 takes the chain so far (21, 100)
// without advancing it. The last two walkers are kills 1 and 2 (21, 200 and 22, 300). Score adds
// all five, 700, but Killed counts only three.
TEST_F(ChainTest, kind6DiesForTheChainSoFarWithoutCountingAsAKill)
{
    const int16_t kinds[5] = {6, 0, 6, 0, 0};
    for (int k = 0; k < 5; ++k)
        walker(k, 3 + k, 10, kinds[k]);
    burstFire(s, canvas, host);
    const int16_t states[5] = {20, 20, 21, 21, 22};
    const int32_t points[5] = {0, 100, 100, 200, 300};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(s.Enemies[k].State, states[k]) << k;
        EXPECT_EQ(s.Enemies[k].Points, points[k]) << k;
    }
    EXPECT_EQ(s.Killed, 3);
    EXPECT_EQ(s.Score, 700);
    EXPECT_EQ(s.OnField, 0);
    EXPECT_EQ(host.killedLabel, QStringLiteral("3 / 5"));
}

TEST_F(ChainTest, anEnemyInBothBandsIsCountedOnce)
{
    // (10, 10) lies in both bands yet takes one chain slot. Walker 1 at (10, 3), in the vertical
    // band only, is therefore the second kill with State 21.
    walker(0, 10, 10);
    walker(1, 10, 3);
    burstFire(s, canvas, host);
    EXPECT_EQ(s.Enemies[0].State, 20);
    EXPECT_EQ(s.Enemies[1].State, 21);
    EXPECT_EQ(s.Killed, 2);
    EXPECT_EQ(s.OnField, 0);
}

TEST_F(ChainTest, risingEnemiesGoBackIntoTheirGravesWithoutPoints)
{
    struct Case {
        int x, y;
        int16_t state, after;
    };
    // Horizontal band sends back states 2..9, the vertical band 1..9.
    const Case cases[] = {{3, 10, 1, 1}, {3, 9, 2, 0}, {3, 10, 9, 0}, {10, 3, 1, 0}, {10, 3, 5, 0},
                          {3, 10, 11, 11}, {3, 10, 17, 17}, {3, 10, 0, 0}, {3, 10, 80, 80}, {3, 10, 45, 45}};
    // States 0, 11, 17, 45 and 80 are not rising and pass through unchanged. A rising enemy sent
    // back gets State 0 with no points and no kill, so only beep0.wav is heard.
    int id = 0;
    int rising = 0;
    for (const Case& c : cases) {
        Enemy& e = s.Enemies[id];
        e.X = int16_t(c.x);
        e.Y = int16_t(c.y);
        e.State = c.state;
        // OnField starts as the count of cases in States 1 to 10, here five. Only the State 1
        // grave at (3, 10) survives, because the horizontal band leaves State 1 alone.
        rising += c.state >= 1 && c.state <= 10;
        ++id;
    }
    s.LastEnemy = int16_t(id - 1);
    s.OnField = int16_t(rising);
    pm.fillRect(16 * 3, 16 * 9, 31, 31, 0xff123456); // slot 1's block, above the left arm's row
    burstFire(s, canvas, host);
    for (int i = 0; i < id; ++i)
        EXPECT_EQ(s.Enemies[i].State, cases[i].after) << i;
    EXPECT_EQ(s.OnField, 1); // the shaking grave out of the horizontal band's reach
    EXPECT_EQ(s.Score, 0);
    EXPECT_EQ(s.Killed, 0);
    EXPECT_EQ(at(16 * 3 + 2, 16 * 9 + 2), colour::Background); // block erased
    EXPECT_EQ(host.sounds, QStringList{"beep0.wav"});
}

// Worked from the table: chains under 4 give 0, 4–5 give 1, 6–8 give 2, 9–10 give 3, 11–12 give 4,
// and 13 or more stay at 5.
TEST(ItemTier, chainsOfFourOrMoreGiveTiersOneToFive)
{
    const std::pair<int, int16_t> cases[] = {{0, 0}, {3, 0}, {4, 1}, {5, 1}, {6, 2}, {8, 2}, {9, 3}, {10, 3},
                                             {11, 4}, {12, 4}, {13, 5}, {999, 5}};
    for (const auto& [chain, tier] : cases)
        EXPECT_EQ(itemTier(chain), tier) << chain;
}

TEST_F(ChainTest, itemsComeOnlyFromChainsOfFourWithNoItemShown)
{
    struct Case {
        int chain;
        int16_t ageBefore;
        int16_t tier; // 0: never an item
    };
    // An item already shown (Age 5) blocks a chain of 4, and a chain of 3 gives nothing. In those
    // cases the item must be left exactly as it was.
    const Case cases[] = {{3, 0, 0}, {4, 5, 0}, {4, 0, 1}, {7, 0, 2}, {9, 0, 3}, {13, 0, 5}};
    for (const Case& c : cases) {
        int placed = 0, raising = 0;
        const int runs = 400;
        // Chance decides the item, so each case runs 400 bursts from a fresh state. The 60 % share
        // has variance 0.6 × 0.4 = 0.24, so its bound is 4 × √(0.24 / 400) ≈ 0.098.
        for (int run = 0; run < runs; ++run) {
            *state = PlayState{};
            SetUp();
            for (int k = 0; k < c.chain; ++k)
                walker(k, 2 + k, 10);
            s.item.Age = c.ageBefore;
            s.item.Kind = 0;
            burstFire(s, canvas, host);
            if (c.tier == 0) {
                EXPECT_EQ(s.item.Age, c.ageBefore);
                EXPECT_EQ(s.item.Kind, 0);
                continue;
            }
            // Age still 0 after the burst means this run placed no item. Such runs count only
            // against the placing share.
            if (s.item.Age == 0)
                continue;
            ++placed;
            ASSERT_EQ(s.item.Age, 1);
            // Kind is either the tier or tier + 6, and raising counts the plain tier. The item
            // lands on the cell of the last walker caught.
            ASSERT_TRUE(s.item.Kind == c.tier || s.item.Kind == c.tier + 6) << s.item.Kind;
            raising += s.item.Kind == c.tier;
            EXPECT_EQ(s.item.X, 2 + c.chain - 1); // the last enemy caught walking
            EXPECT_EQ(s.item.Y, 10);
        }
        if (c.tier == 0)
            continue;
        // 60 % place an item, half of them raising: within four standard deviations.
        EXPECT_NEAR(placed / double(runs), 0.6, 4 * std::sqrt(0.24 / runs)) << c.chain;
        // The raising share is measured over placed runs only, so its bound uses placed, about 240
        // at 60 %, as the sample size.
        EXPECT_NEAR(raising / double(placed), 0.5, 4 * std::sqrt(0.25 / placed)) << c.chain;
    }
}

TEST_F(ChainTest, clearFollowsTheBurstAfterKilledReachedTheTarget)
{
    // killAllWalking brings Killed up to the target of 2 without starting the clear. Only the next
    // burstFire notices that Killed has reached KillTarget, even though it kills nothing. That
    // burst starts the clear and sets Killed back to 0.
    walker(0, 20, 20);
    walker(1, 22, 20);
    s.KillTarget = 2;
    killAllWalking(s);
    EXPECT_EQ(s.Killed, 2);
    EXPECT_EQ(host.clearStarts, 0);
    burstFire(s, canvas, host); // kills nothing
    EXPECT_EQ(host.clearStarts, 1);
    EXPECT_EQ(s.Killed, 0);
}

struct ClearCase {
    const char* name;
    int16_t killTarget;
    bool heroInBlast, timerRunning, godMode;
    int heroKills, clearStarts;
};

class ClearTest : public ChainTest, public ::testing::WithParamInterface<ClearCase> {};

// The walker at (5, 10) is always caught, so Killed is 1 before the clear check. Putting the hero
// at (14, 11) places him inside the right arm's band.
TEST_P(ClearTest, heroCaughtByHisOwnBlastUnlessClearingOrInGodMode)
{
    const ClearCase& c = GetParam();
    walker(0, 5, 10);
    s.KillTarget = c.killTarget;
    host.clearRunning = c.timerRunning;
    s.GodMode = c.godMode;
    if (c.heroInBlast) {
        s.HeroX = 14;
        s.HeroY = 11;
    }
    burstFire(s, canvas, host);
    EXPECT_EQ(host.kills, c.heroKills);
    EXPECT_EQ(host.clearStarts, c.clearStarts);
    // A started clear sets Killed back to 0, so Killed is 0 exactly when clearStarts is 1.
    EXPECT_EQ(s.Killed, c.clearStarts ? 0 : 1);
}

// With target 1 the single kill reaches it and the clear starts. A hero caught in the same burst
// counts as a host kill, and then no clear starts. With host.clearRunning set or GodMode on, the
// hero is spared and the clear still starts.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClearTest,
    ::testing::Values(ClearCase{"target_reached", 1, false, false, false, 0, 1},
                      ClearCase{"target_not_reached", 2, false, false, false, 0, 0},
                      ClearCase{"hero_caught_stops_the_clear", 1, true, false, false, 1, 0},
                      ClearCase{"clearing_hero_safe_cleared_again", 1, true, true, false, 0, 1},
                      ClearCase{"god_mode_hero_safe", 1, true, false, true, 0, 1},
                      ClearCase{"only_kind6_roster_target_0", 0, false, false, false, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RulesTest, blastIsDrawnStepByStepAndLeavesTheBackground)
{
    path(0, 0, 29, 22);
    s.field.set(10, 7, tile::Grass); // up arm stops before its third step
    s.FireOn = true;
    s.FireX = s.FireY = 10;
    s.Power = 3;
    s.HeroX = 25;
    s.HeroY = 20;
    s.KillTarget = 5;
    std::vector<QImage> frames;
    // Every refresh of the pixmap is saved as one frame, so the frames show exactly what each
    // refresh put on the screen.
    pm.setRefreshListener([&] { frames.push_back(pm.image().copy()); });
    burstFire(s, canvas, host);
    ASSERT_EQ(frames.size(), 7u); // three growth steps, three shrink steps, the kill pass

    const QRgb B = colour::Background, V = colour::SmokeVertical, S = colour::SmokeSide, C = colour::SmokeCentre;
    struct Probe {
        const char* what;
        int x, y;
        QRgb perFrame[7];
    };
    const int o = 160; // pixel of the fire's anchor
    // Each perFrame lists the probe's colour for frames 0 to 6. Frames 0–2 add one piece per arm.
    // Frames 3–5 remove pieces from the far end inward, step 1 together with the centre's right
    // and lower pieces. Frame 6, the kill pass, clears the centre's top-left.
    const Probe probes[] = {
        {"up 1", o + 15, o - 8, {V, V, V, V, V, B, B}},
        {"up 2", o + 15, o - 24, {B, V, V, V, B, B, B}},
        {"up 3 (refused)", o + 15, o - 40, {B, B, B, B, B, B, B}},
        {"left 1", o - 8, o + 15, {S, S, S, S, S, B, B}},
        {"left 3", o - 40, o + 15, {B, B, S, B, B, B, B}},
        {"right 2", o + 40, o + 15, {B, S, S, S, B, B, B}},
        {"right 3", o + 56, o + 15, {B, B, S, B, B, B, B}},
        {"down 2", o + 15, o + 40, {B, V, V, V, B, B, B}},
        {"down 3", o + 15, o + 56, {B, B, V, B, B, B, B}},
        {"centre top left", o + 5, o + 5, {C, C, C, C, C, C, B}},
        {"centre, right piece 1 erased last", o + 24, o + 5, {C, C, C, C, C, B, B}},
        {"centre, down piece 1 erased last", o + 5, o + 24, {C, C, C, C, C, B, B}},
    };
    for (const Probe& p : probes)
        for (int f = 0; f < 7; ++f)
            EXPECT_EQ(frames[f].pixel(p.x, p.y), p.perFrame[f]) << p.what << " frame " << f;
}

// Each growth and shrink step is held on the screen right after its refresh; the kill pass comes after the
// last hold.
TEST_F(RulesTest, eachStepIsHeldAfterItsRefreshAndTheKillPassComesAfterTheLast)
{
    path(0, 0, 29, 22);
    s.FireOn = true;
    s.FireX = s.FireY = 10;
    // Power 4 gives four growth and four shrink steps, hence eight holds. At each hold the refresh
    // count equals the steps drawn so far. The enemy at (13, 10) is inside the right arm but still
    // walking, because catching waits for the kill pass, the ninth refresh.
    s.Power = 4;
    s.HeroX = 25;
    s.HeroY = 20;
    s.KillTarget = 5;
    walker(0, 13, 10);
    std::vector<int> refreshesAtHold;
    host.onHold = [&] {
        refreshesAtHold.push_back(pm.refreshCount());
        EXPECT_EQ(s.Enemies[0].State, 10) << "caught before the hold " << host.holds;
        return true;
    };
    burstFire(s, canvas, host);
    EXPECT_EQ(refreshesAtHold, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(pm.refreshCount(), 9); // the kill pass, not held
    EXPECT_EQ(s.Enemies[0].State, 20);
}

TEST_F(RulesTest, aScreenClosedDuringAHoldStopsTheBurstBeforeTheKillPass)
{
    path(0, 0, 29, 22);
    s.FireOn = true;
    s.FireX = s.FireY = 10;
    s.Power = 3;
    // The hero in the blast, KillTarget 0 and a walker at (12, 10) mean a kill pass would leave
    // marks: a caught enemy, points, a hero kill or a clear. None of them may appear.
    s.HeroX = 11; // in the blast
    s.HeroY = 10;
    s.KillTarget = 0; // a burst would clear
    walker(0, 12, 10);
    const int32_t score = s.Score;
    // host.holds already counts the current hold when onHold runs, as the expected total of 2
    // shows. The second hold therefore answers false and the burst ends there.
    host.onHold = [&] { return host.holds < 2; };
    burstFire(s, canvas, host);
    EXPECT_EQ(host.holds, 2);
    EXPECT_EQ(pm.refreshCount(), 2);
    EXPECT_FALSE(s.FireOn);
    EXPECT_EQ(s.Enemies[0].State, 10);
    EXPECT_EQ(s.Score, score);
    EXPECT_EQ(host.sounds, QStringList{QStringLiteral("beep0.wav")});
    EXPECT_EQ(host.kills, 0);
    EXPECT_EQ(host.clearStarts, 0);
}

TEST_F(RulesTest, killAllWalkingKillsWalkersOfKinds0To5WithoutPointsOrSound)
{
    struct Case {
        int16_t kind, state, stateAfter;
    };
    // Only kinds 0–5 in State 10 are killed, taking States 20, 21 and 22 in order with Speed 1 and
    // Points 0. Kind 6 and walkers in any other state keep Speed 4 and Points 900.
    const Case cases[] = {{0, 10, 20}, {6, 10, 10}, {3, 9, 9}, {5, 10, 21}, {1, 1, 1}, {2, 10, 22}, {4, 45, 45}};
    int id = 0;
    for (const Case& c : cases) {
        Enemy& e = s.Enemies[id++];
        e.Kind = c.kind;
        e.State = c.state;
        e.Speed = 4;
        e.Points = 900;
    }
    s.LastEnemy = int16_t(id - 1);
    s.OnField = 6;
    s.Killed = 1;
    s.KillTarget = 3;
    // Killed goes from 1 to 4 and OnField from 6 to 3. Killed 4 passes KillTarget 3, yet no clear
    // starts, no sound plays and the killed label stays unset.
    killAllWalking(s);
    for (int i = 0; i < id; ++i) {
        EXPECT_EQ(s.Enemies[i].State, cases[i].stateAfter) << i;
        const bool killed = cases[i].stateAfter != cases[i].state;
        EXPECT_EQ(s.Enemies[i].Speed, killed ? 1 : 4) << i;
        EXPECT_EQ(s.Enemies[i].Points, killed ? 0 : 900) << i;
    }
    EXPECT_EQ(s.Killed, 4);
    EXPECT_EQ(s.OnField, 3);
    EXPECT_TRUE(host.sounds.isEmpty());
    EXPECT_EQ(host.clearStarts, 0);
    EXPECT_TRUE(host.killedLabel.isEmpty());
}

TEST_F(ChainTest, scoreStopsAtTheTopOfItsRange)
{
    // The sum 2147483800 is above the int32_t maximum of 2147483647. The score is held at that
    // maximum rather than wrapping negative.
    s.Score = 2147483500; // plus 100 + 200 passes the top
    walker(0, 5, 10);
    walker(1, 6, 10);
    burstFire(s, canvas, host);
    EXPECT_EQ(s.Score, 2147483647);
}

} // namespace
