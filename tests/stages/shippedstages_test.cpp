// SPDX-License-Identifier: GPL-3.0-or-later
// The stage files the build ships: every main stage and example edit stage passes the editor's save rules
// and the play screen's check, can be cleared, stays sound when turned for reverse mode, and the 25 main
// stages make a real course, from a gentle start to the court of ｴﾝﾏ.
#include "stagereach.h"
#include "stagefiles/stagetext.h"

#include "stagefiles/saverules.h"
#include "editor/savecheck.h"
#include "editor/stageedit.h"
#include "stagefiles/stagecheck.h"
#include "stagefiles/stagefiles.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <set>
#include "platform/core/paths.h"

namespace {

using namespace stagefiles;
using namespace stagetext;
using stagereach::Cell;

constexpr int MainStages = 25;
constexpr int BlastPower = 6; // every stage starts with it

QString shipped(const QString& name)
{
    return QDir(platform::builtAssetDir()).filePath(name);
}

MapRecord mapOf(int stage)
{
    return readMap(shipped(MapFileName), stage);
}

RosterRecord rosterOf(int stage)
{
    return readRoster(shipped(RosterFileName), stage);
}

bool rosterIsEmpty(const RosterRecord& r)
{
    for (int16_t c : r.Count)
        if (c != 0)
            return false;
    return true;
}

// Every stage slot that holds a stage: the main stages and the example edit stages after them.
std::vector<int> shippedStages()
{
    std::vector<int> out;
    for (int n = 1; n <= StageCount; ++n)
        if (!isEmptySlot(mapOf(n)))
            out.push_back(n);
    return out;
}

// Each grave's yokai can be caught by a blast the hero can set off; the text names the first that cannot.
std::string unclearableGrave(const BorderedGrid& g, Cell start)
{
    const auto hero = stagereach::heroAnchors(g, start);
    const auto caught = stagereach::blastCatches(g, hero, BlastPower);
    for (Cell grave : stagereach::graveAnchors(g)) {
        const auto walk = stagereach::enemyAnchors(g, grave);
        if (stagereach::count(walk) == 0)
            return "no yokai can leave the grave at " + std::to_string(grave.x) + "," + std::to_string(grave.y);
        if (!stagereach::overlaps(walk, caught))
            return "no blast reaches the yokai of the grave at " + std::to_string(grave.x) + "," + std::to_string(grave.y);
    }
    return {};
}

TEST(ShippedStageFiles, HoldAHundredSlotsEach)
{
    EXPECT_EQ(QFileInfo(shipped(MapFileName)).size(), StageCount * MapSlotLength);
    EXPECT_EQ(QFileInfo(shipped(RosterFileName)).size(), StageCount * RosterSlotLength);
}

TEST(ShippedStageFiles, HoldTheMainStagesThenTwoOrThreeExamplesThenEmptySlots)
{
    const std::vector<int> stages = shippedStages();
    ASSERT_GE(stages.size(), size_t(MainStages + 2));
    ASSERT_LE(stages.size(), size_t(MainStages + 3));
    for (size_t i = 0; i < stages.size(); ++i)
        EXPECT_EQ(stages[i], int(i) + 1) << "stages are numbered without gaps";
    for (int n = int(stages.size()) + 1; n <= StageCount; ++n) {
        EXPECT_TRUE(isEmptySlot(mapOf(n))) << "stage " << n;
        EXPECT_TRUE(rosterIsEmpty(rosterOf(n))) << "stage " << n;
    }
}

// Main stages and up to three example edit stages; a slot after the examples is left empty and skipped
// here (the test above holds it empty).
class ShippedStage : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        if (GetParam() > MainStages && isEmptySlot(mapOf(GetParam())))
            GTEST_SKIP() << "no example in slot " << GetParam();
    }
};

TEST_P(ShippedStage, PassesTheEditorsSaveRulesAndThePlayCheck)
{
    const MapRecord map = mapOf(GetParam());
    const RosterRecord roster = rosterOf(GetParam());
    const SaveCheck check = checkSaveRules(map, roster);
    EXPECT_EQ(check.fault, SaveFault::None) << "fault at " << check.faultX << "," << check.faultY;
    const StageVerdict verdict = checkStage(map, roster);
    EXPECT_TRUE(verdict.playable) << verdict.reason.toStdString();
    EXPECT_TRUE(stagetext::tileFaults(map).isEmpty()) << stagetext::tileFaults(map).join(u'\n').toStdString();
    for (int k = 0; k < KindCount; ++k) {
        EXPECT_GE(roster.Count[k], 0);
        EXPECT_LE(roster.Count[k], 100);
    }
    for (int k = KindCount; k < 11; ++k)
        EXPECT_EQ(roster.Count[k], 0) << "unused counts are written as zero";
    for (int i = 2; i < 20; ++i)
        EXPECT_EQ(map.Values[i], 0) << "unused values are written as zero";
}

TEST_P(ShippedStage, IsTakenByTheEditorAsItIsAndCouldBeSavedAgain)
{
    const MapRecord map = mapOf(GetParam());
    const RosterRecord roster = rosterOf(GetParam());
    editor::StageEdit edit;
    EXPECT_TRUE(edit.load(map, roster).empty()) << "every count fits the editor's gauges";
    const editor::SaveCheck check = editor::checkForSave(edit, FirstEditStage - 1);
    EXPECT_TRUE(check.passed()) << check.text.toStdString();
    EXPECT_EQ(edit.mapRecord().toSlot(), map.toSlot());
    EXPECT_EQ(edit.rosterRecord().toSlot(), roster.toSlot());
}

TEST_P(ShippedStage, CanBeCleared)
{
    const MapRecord map = mapOf(GetParam());
    const BorderedGrid g = BorderedGrid::fromMap(map);
    EXPECT_EQ(unclearableGrave(g, {map.Values[0], map.Values[1]}), "");
}

// The path cells no mover ever covers: no block the hero can reach from his start, and no block a yokai
// can reach from a grave, takes them in. They look walkable and are not, so a stage should have none.
std::vector<Cell> unusedPath(const BorderedGrid& g, Cell start)
{
    std::array<std::array<bool, MapRows>, MapColumns> used{};
    auto cover = [&used](const stagereach::Anchors& a) {
        for (int x = 0; x < stagereach::AnchorColumns; ++x)
            for (int y = 0; y < stagereach::AnchorRows; ++y)
                if (a[size_t(x)][size_t(y)])
                    used[size_t(x)][size_t(y)] = used[size_t(x + 1)][size_t(y)] = used[size_t(x)][size_t(y + 1)] =
                        used[size_t(x + 1)][size_t(y + 1)] = true;
    };
    cover(stagereach::heroAnchors(g, start));
    for (Cell grave : stagereach::graveAnchors(g))
        cover(stagereach::enemyAnchors(g, grave));
    std::vector<Cell> out;
    for (int x = 0; x < MapColumns; ++x)
        for (int y = 0; y < MapRows; ++y)
            if (g.at(x, y) == 0 && !used[size_t(x)][size_t(y)])
                out.push_back({x, y});
    return out;
}

TEST_P(ShippedStage, LeavesNoPathThatNoFigureCanUse)
{
    const MapRecord map = mapOf(GetParam());
    const BorderedGrid g = BorderedGrid::fromMap(map);
    const std::vector<Cell> unused = unusedPath(g, {map.Values[0], map.Values[1]});
    std::string cells;
    for (Cell c : unused)
        cells += " " + std::to_string(c.x) + "," + std::to_string(c.y);
    EXPECT_TRUE(unused.empty()) << unused.size() << " path cells no figure can use:" << cells;
}

TEST(MainCourse, ChequeredGardenShowsWhoseEachSquareIs)
{
    // Stage 22's squares hold either nooks only the hero may enter (hidden passage) or a ring only the
    // yokai walk (beast path); both look like grass, so the player must tell them apart by what else he
    // sees: a tombstone inside, and the dark rim the play screen draws where grass meets path (it draws
    // none beside hidden passage or beast path). Each of the two must set every hero square apart from
    // every yokai square.
    const BorderedGrid g = BorderedGrid::fromMap(mapOf(22));
    // A square is a connected group of hidden passage, beast path and stones (all four cells of a 2 x 2
    // stone), with the grass inside its bounds.
    std::array<std::array<bool, MapRows>, MapColumns> stone{}, seen{};
    for (int x = 0; x + 1 < MapColumns; ++x)
        for (int y = 0; y + 1 < MapRows; ++y)
            if (g.at(x, y) == 2 || g.at(x, y) == 3)
                stone[size_t(x)][size_t(y)] = stone[size_t(x + 1)][size_t(y)] = stone[size_t(x)][size_t(y + 1)] =
                    stone[size_t(x + 1)][size_t(y + 1)] = true;
    auto member = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < MapColumns && y < MapRows
               && (g.at(x, y) == 4 || g.at(x, y) == 6 || stone[size_t(x)][size_t(y)]);
    };
    struct Square {
        bool hero = false, yokai = false, stone = false;
        int edge = 0, rim = 0; // cells along a lane, and those of them with the dark rim
    };
    std::vector<Square> squares;
    for (int x = 0; x < MapColumns; ++x)
        for (int y = 0; y < MapRows; ++y) {
            if (!member(x, y) || seen[size_t(x)][size_t(y)])
                continue;
            Square sq;
            int left = x, right = x, top = y, bottom = y;
            std::vector<Cell> todo{{x, y}};
            seen[size_t(x)][size_t(y)] = true;
            while (!todo.empty()) {
                const Cell c = todo.back();
                todo.pop_back();
                sq.hero = sq.hero || g.at(c.x, c.y) == 4;
                sq.yokai = sq.yokai || g.at(c.x, c.y) == 6;
                sq.stone = sq.stone || stone[size_t(c.x)][size_t(c.y)];
                left = std::min(left, c.x), right = std::max(right, c.x), top = std::min(top, c.y), bottom = std::max(bottom, c.y);
                for (Cell n : {Cell{c.x + 1, c.y}, Cell{c.x - 1, c.y}, Cell{c.x, c.y + 1}, Cell{c.x, c.y - 1}})
                    if (member(n.x, n.y) && !seen[size_t(n.x)][size_t(n.y)]) {
                        seen[size_t(n.x)][size_t(n.y)] = true;
                        todo.push_back(n);
                    }
            }
            for (int cx = left; cx <= right; ++cx)
                for (int cy = top; cy <= bottom; ++cy) {
                    bool byLane = false;
                    for (Cell n : {Cell{cx + 1, cy}, Cell{cx - 1, cy}, Cell{cx, cy + 1}, Cell{cx, cy - 1}})
                        byLane = byLane || g.at(n.x, n.y) == 0;
                    if (byLane) {
                        ++sq.edge;
                        sq.rim += g.at(cx, cy) == 1 ? 1 : 0;
                    }
                }
            squares.push_back(sq);
        }
    int heroSquares = 0, yokaiSquares = 0;
    for (const Square& sq : squares) {
        if (sq.hero == sq.yokai)
            continue; // the outer hedge and plain walls
        const double rimmed = sq.edge == 0 ? 0 : double(sq.rim) / sq.edge;
        if (sq.hero) {
            ++heroSquares;
            EXPECT_TRUE(sq.stone) << "a hero square without its tombstone";
            EXPECT_GE(rimmed, 0.5) << "a hero square without its dark rim";
        } else {
            ++yokaiSquares;
            EXPECT_FALSE(sq.stone) << "a yokai square with a stone in it";
            EXPECT_EQ(rimmed, 0.0) << "a yokai square with a dark rim";
        }
    }
    EXPECT_GE(heroSquares, 2);
    EXPECT_GE(yokaiSquares, 2);
}

TEST_P(ShippedStage, StartsTheHeroClearOfEveryGraveExit)
{
    // A yokai stepping out of a grave should never meet the hero before he has taken a few steps: at least
    // two free cells lie between his start block and the block of every grave exit, across or along.
    constexpr int Room = 4;
    const MapRecord map = mapOf(GetParam());
    const BorderedGrid g = BorderedGrid::fromMap(map);
    const Cell start{map.Values[0], map.Values[1]};
    for (Cell grave : stagereach::graveAnchors(g)) {
        for (Cell exit : {Cell{grave.x, grave.y - 2}, Cell{grave.x + 2, grave.y}, Cell{grave.x, grave.y + 2}, Cell{grave.x - 2, grave.y}}) {
            if (!isFreeBlock(g, exit.x, exit.y))
                continue;
            EXPECT_GE(std::max(std::abs(exit.x - start.x), std::abs(exit.y - start.y)), Room)
                << "the exit at " << exit.x << "," << exit.y << " of the grave at " << grave.x << "," << grave.y;
        }
    }
}

TEST(MainCourse, GivesTheHeroSixYokaiStepsFromEveryGraveExitToHisStart)
{
    // Room to see a yokai coming: from whichever side it leaves its grave, it walks at least six steps
    // before it can touch the hero still standing at his start.
    constexpr int Steps = 6;
    for (int n = 1; n <= MainStages; ++n) {
        const MapRecord map = mapOf(n);
        const BorderedGrid g = BorderedGrid::fromMap(map);
        const Cell start{map.Values[0], map.Values[1]};
        int fewest = 1000;
        for (Cell grave : stagereach::graveAnchors(g)) {
            const int steps = stagereach::enemyStepsToHero(g, grave, start);
            if (steps >= 0) {
                EXPECT_GE(steps, Steps) << "stage " << n << ": the grave at " << grave.x << "," << grave.y;
                fewest = std::min(fewest, steps);
            }
        }
        std::printf("stage %d: fewest yokai steps to the start %d\n", n, fewest);
    }
}

TEST_P(ShippedStage, StaysSoundWhenTurnedForReverseMode)
{
    const MapRecord map = mapOf(GetParam());
    Cell start{};
    const BorderedGrid t = stagereach::turned(BorderedGrid::fromMap(map), {map.Values[0], map.Values[1]}, start);
    std::array<int16_t, KindCount> counts{};
    for (int k = 0; k < KindCount; ++k)
        counts[k] = rosterOf(GetParam()).Count[k];
    EXPECT_EQ(checkSaveRules(t, start.x, start.y, counts).fault, SaveFault::None);
    EXPECT_EQ(unclearableGrave(t, start), "");
}

INSTANTIATE_TEST_SUITE_P(MainAndExamples, ShippedStage, testing::Range(1, MainStages + 4),
                         [](const testing::TestParamInfo<int>& p) { return "Stage" + std::to_string(p.param); });

int firstStageWith(int code)
{
    for (int n = 1; n <= MainStages; ++n) {
        const MapRecord m = mapOf(n);
        for (int y = 0; y < MapRows; ++y)
            for (int x = 0; x < MapColumns; ++x)
                if (m.code(x, y) == code)
                    return n;
    }
    return 0;
}

TEST(MainCourse, IntroducesTheSpecialTilesOneStageAtATimeEarlyOn)
{
    // hidden passage, beast path, fake grave, warp zone
    std::set<int> firsts;
    for (int code : {4, 6, 3, 5}) {
        const int first = firstStageWith(code);
        EXPECT_GE(first, 2) << "code " << code << ": stage 1 shows only the basics";
        EXPECT_LE(first, 10) << "code " << code;
        EXPECT_TRUE(firsts.insert(first).second) << "code " << code << " shares its first stage with another new tile";
    }
}

TEST(MainCourse, GrowsFromAFewSlowYokaiToAHostWithEnma)
{
    const RosterRecord first = rosterOf(1);
    EXPECT_EQ(first.total(), first.Count[0]) << "stage 1 has only the slowest kind";
    EXPECT_LE(first.total(), 6);
    int previous = 0;
    for (int n = 1; n <= MainStages; ++n) {
        const RosterRecord r = rosterOf(n);
        EXPECT_GE(r.total(), previous) << "stage " << n << " has fewer yokai than the one before";
        previous = r.total();
        EXPECT_LE(r.Count[6], 3) << "stage " << n << ": ｴﾝﾏ never die for good, so only a few";
        if (n <= MainStages / 2) {
            EXPECT_EQ(r.Count[6], 0) << "stage " << n << ": ｴﾝﾏ belong to the late stages";
        }
    }
    EXPECT_GE(rosterOf(MainStages).Count[6], 1);
    EXPECT_GE(rosterOf(MainStages).total(), 30);
    EXPECT_LE(rosterOf(MainStages).total(), 60);
}

TEST(MainCourse, UsesEveryKindOfYokaiAndEveryTile)
{
    std::array<bool, KindCount> kinds{};
    for (int n = 1; n <= MainStages; ++n)
        for (int k = 0; k < KindCount; ++k)
            kinds[k] = kinds[k] || rosterOf(n).Count[k] > 0;
    for (int k = 0; k < KindCount; ++k)
        EXPECT_TRUE(kinds[k]) << "kind " << k;
    for (int code : {0, 1, 2, 3, 4, 5, 6, 9})
        EXPECT_NE(firstStageWith(code), 0) << "code " << code;
}

} // namespace
