// SPDX-License-Identifier: GPL-3.0-or-later
// The save rules, in their order: the first that fails is the one reported.
#include "editor/edittexts.h"
#include "editor/savecheck.h"

#include <gtest/gtest.h>

using namespace editor;

namespace {

// Checks checkForSave, which runs the editor's save rules on a StageEdit and a list row and
// reports the first rule that fails, with its text, its title and, for graves, the faulty grave's
// cell. Each case starts from validStage, applies one change and compares the SaveCheck it gets;
// cases that break two rules show which rule is checked first. Other tests pin graveHasExit, the
// order in which faulty graves are reported, the question texts, and stages that pass every rule
// yet hold a 2 x 2 tile an import would refuse. List rows count from 0, so row 99 is stage 100 and
// row 40 is stage 41.
constexpr int Stage26 = 25; // list row of stage 26

// A stage that passes: one grave in open ground, the hero at 0, 0, one enemy.
StageEdit validStage()
{
    StageEdit e;
    e.paint(9, {10, 10});
    // One enemy of kind 3 is enough for the enemy rule.
    e.counts[3] = 1;
    return e;
}

// n graves on an otherwise empty field, in pairs of rows that meet a path row above or below, so each
// grave has a way out; the hero stands on the path at 0, 2.
void placeGraves(StageEdit& e, int n)
{
    // The field is cleared first so that earlier paint cannot limit how many graves fit.
    e.map.clearField();
    int placed = 0;
    // Rows 0, 4, 6, 10, 12, 16 and 18 each hold up to 15 graves, 105 in all, so 100 graves fill
    // six rows and 10 cells of row 18. Grave rows 0 to 1 and 4 to 5 meet path rows 2 to 3, rows 6
    // to 7 and 10 to 11 meet path rows 8 to 9, and so on down to rows 18 to 19, which meet rows 20
    // to 21.
    for (int y : {0, 4, 6, 10, 12, 16, 18})
        for (int x = 0; x + 1 < Columns && placed < n; x += 2, ++placed)
            e.paint(9, {x, y});
    e.setStart({0, 2});
    // ASSERT_EQ in a void helper returns only from the helper, and the calling test goes on.
    ASSERT_EQ(placed, n);
}

} // namespace

TEST(SaveCheck, eachRuleRefusesWithItsMessageInOrder)
{
    struct Case {
        const char* name;
        int row;
        std::function<void(StageEdit&)> change;
        SaveRule rule;
        QString text, title;
    };
    // Rows 0 to 24 and -1, meaning no selection, are refused as main stages. Cases that break two
    // rules show the order: a main stage with grass on the hero's cell reports MainStage. In the
    // "start before graves" case, a beast path on the hero's cell and a grave boxed in by four
    // tombstones together report StartCell.
    const Case cases[] = {
        {"stage 25 is a main stage", 24, [](StageEdit&) {}, SaveRule::MainStage, texts::MainStage, "UNABLE"},
        {"stage 1", 0, [](StageEdit&) {}, SaveRule::MainStage, texts::MainStage, "UNABLE"},
        {"no stage selected", -1, [](StageEdit&) {}, SaveRule::MainStage, texts::MainStage, "UNABLE"},
        {"main stage comes before a bad start", 24, [](StageEdit& e) { e.paint(1, {0, 0}); }, SaveRule::MainStage,
         texts::MainStage, "UNABLE"},
        {"grass on a hero cell", Stage26, [](StageEdit& e) { e.paint(1, {1, 1}); }, SaveRule::StartCell,
         texts::BadStart, QStringLiteral("石の中に出た！")},
        {"start before graves", Stage26,
         [](StageEdit& e) { e.paint(6, {0, 1}); e.paint(2, {20, 8}); e.paint(2, {20, 12}); e.paint(2, {18, 10}); e.paint(2, {22, 10}); e.paint(9, {20, 10}); },
         SaveRule::StartCell, texts::BadStart, QStringLiteral("石の中に出た！")},
        {"one warp zone", Stage26, [](StageEdit& e) { e.paint(5, {4, 4}); }, SaveRule::OneWarp, texts::OneWarp,
         QStringLiteral("ｽﾃｰｼﾞｴﾗｰ")},
        {"three warp zones", Stage26, [](StageEdit& e) { e.paint(5, {4, 4}); e.paint(5, {4, 8}); e.paint(5, {4, 12}); },
         SaveRule::ManyWarps, texts::ManyWarps, QStringLiteral("ｽﾃｰｼﾞｴﾗｰ")},
        {"one warp and no grave reports the warp", Stage26,
         [](StageEdit& e) { e.paint(0, {10, 10}); e.paint(5, {4, 4}); }, SaveRule::OneWarp, texts::OneWarp,
         QStringLiteral("ｽﾃｰｼﾞｴﾗｰ")},
        {"no grave", Stage26, [](StageEdit& e) { e.paint(3, {10, 10}); }, SaveRule::NoGrave, texts::NoGrave,
         QStringLiteral("ｽﾃｰｼﾞｴﾗｰ")},
        {"100 graves", Stage26, [](StageEdit& e) { placeGraves(e, 100); }, SaveRule::TooManyGraves,
         texts::TooManyGraves, QStringLiteral("ｽﾃｰｼﾞｴﾗｰ")},
        {"no enemies", Stage26, [](StageEdit& e) { e.counts.fill(0); }, SaveRule::NoEnemy, texts::NoEnemy,
         QStringLiteral("ｽﾃｰｼﾞｴﾗｰ")},
    };
    for (const Case& c : cases) {
        // Each case starts from a passing stage, so the only fault is the one its change adds.
        StageEdit e = validStage();
        c.change(e);
        const SaveCheck check = checkForSave(e, c.row);
        EXPECT_EQ(check.rule, c.rule) << c.name;
        EXPECT_EQ(check.text, c.text) << c.name;
        EXPECT_EQ(check.title, c.title) << c.name;
    }
}

TEST(SaveCheck, acceptsWhatTheRulesAllow)
{
    struct Case {
        const char* name;
        int row;
        std::function<void(StageEdit&)> change;
    };
    // Two warps pass where one or three fail, and 99 graves pass where 100 fail. A fake grave
    // boxed in by grass needs no exit, and one enemy of the last kind is enough.
    const Case cases[] = {
        {"stage 26", Stage26, [](StageEdit&) {}},
        {"stage 100", 99, [](StageEdit&) {}},
        {"two warp zones", Stage26, [](StageEdit& e) { e.paint(5, {4, 4}); e.paint(5, {20, 4}); }},
        {"99 graves", Stage26, [](StageEdit& e) { placeGraves(e, 99); }},
        {"fake graves need no way out", Stage26, [](StageEdit& e) { e.paint(3, {0, 20}); e.paint(1, {2, 20}); e.paint(1, {0, 19}); }},
        {"one enemy of the last kind", Stage26, [](StageEdit& e) { e.counts = {0, 0, 0, 0, 0, 0, 1}; }},
    };
    for (const Case& c : cases) {
        StageEdit e = validStage();
        c.change(e);
        const SaveCheck check = checkForSave(e, c.row);
        EXPECT_TRUE(check.passed()) << c.name << ": " << check.text.toStdString();
    }
}

TEST(SaveCheck, aGraveNeedsOneFreeBlockOfPath)
{
    struct Case {
        const char* name;
        Cell grave;
        std::function<void(StageEdit&)> block;
        bool passes;
    };
    // wall fills the 2 x 2 block at c with one code, which closes a block beside the grave.
    auto wall = [](StageEdit& e, Cell c, int code) {
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                e.map.set(c.x + dx, c.y + dy, int16_t(code));
    };
    // The exits of a grave at (x, y) are the aligned 2 x 2 blocks above at (x, y - 2), right at (x
    // + 2, y), below at (x, y + 2) and left at (x - 2, y), and one of them must be all path. A
    // grave at (0, 0) has only the right and lower blocks, and one at (28, 21) only the left and
    // upper ones. Codes 6 and 4 do not count as path, and a single blocked cell spoils a whole
    // block.
    const Case cases[] = {
        {"open on all sides", {10, 10}, [](StageEdit&) {}, true},
        {"top-left corner, right and below blocked", {0, 0},
         [&](StageEdit& e) { e.paint(2, {2, 0}); e.paint(1, {0, 2}); }, false},
        {"top-left corner, below open", {0, 0}, [&](StageEdit& e) { e.paint(2, {2, 0}); }, true},
        {"bottom-right corner, open to the left", {28, 21}, [](StageEdit&) {}, true},
        {"beast path and hidden passage do not free it", {10, 10},
         [&](StageEdit& e) { wall(e, {10, 8}, 6); wall(e, {12, 10}, 4); wall(e, {10, 12}, 6); wall(e, {8, 10}, 4); }, false},
        {"one blocked cell in each block", {10, 10},
         [&](StageEdit& e) { e.map.set(11, 9, 1); e.map.set(13, 11, 1); e.map.set(10, 13, 6); e.map.set(8, 10, 4); }, false},
        {"only the block above is free", {10, 10},
         [&](StageEdit& e) { wall(e, {12, 10}, 1); wall(e, {10, 12}, 1); wall(e, {8, 10}, 1); }, true},
        {"a diagonal opening does not count", {10, 10},
         [&](StageEdit& e) { wall(e, {10, 8}, 1); wall(e, {12, 10}, 1); wall(e, {10, 12}, 1); wall(e, {8, 10}, 1); }, false},
    };
    for (const Case& c : cases) {
        StageEdit e;
        e.counts[0] = 1;
        // A start at (0, 20) keeps the hero's cells away from every grave. It is set again after
        // the change, so its four cells are path whatever the block did.
        e.setStart({0, 20});
        e.paint(9, c.grave);
        c.block(e);
        e.setStart({0, 20});
        EXPECT_EQ(e.graveHasExit(c.grave.x, c.grave.y), c.passes) << c.name;
        // Row 40 is stage 41, so the main stage rule does not apply here.
        const SaveCheck check = checkForSave(e, 40);
        EXPECT_EQ(check.passed(), c.passes) << c.name;
        if (!c.passes) {
            EXPECT_EQ(check.rule, SaveRule::FaultyGrave);
            EXPECT_EQ(check.grave, c.grave) << c.name;
            EXPECT_EQ(check.text, texts::BadGrave);
            EXPECT_EQ(check.title, QStringLiteral("ｽﾃｰｼﾞｴﾗｰ"));
        }
    }
}

TEST(SaveCheck, reportsTheTopmostThenLeftmostFaultyGrave)
{
    StageEdit e = validStage();
    // Three shut-in graves: walls of grass around (20, 4), (6, 12) and (16, 12).
    for (Cell g : {Cell{20, 4}, Cell{6, 12}, Cell{16, 12}}) {
        for (Cell w : {Cell{g.x, g.y - 2}, Cell{g.x + 2, g.y}, Cell{g.x, g.y + 2}, Cell{g.x - 2, g.y}})
            e.paint(2, w);
        e.paint(9, g);
    }
    // (20, 4) is reported first because it lies in a higher row, even though (6, 12) lies further
    // left.
    EXPECT_EQ(checkForSave(e, 30).grave, (Cell{20, 4}));
    // Path painted over the block above (20, 4) frees that grave, so the next report is (6, 12),
    // which lies left of (16, 12) on the same row.
    e.paint(0, {20, 2});
    e.paint(0, {21, 2});
    e.paint(0, {20, 3});
    e.paint(0, {21, 3});
    EXPECT_EQ(checkForSave(e, 30).grave, (Cell{6, 12}));
}

TEST(SaveCheck, aGraveFromADamagedFileOnTheLastColumnIsFaultyNotReadPastTheGrid)
{
    StageEdit e = validStage();
    // Anchors on column 29 and row 22 have no room for fillers. They must be reported as faulty
    // without any read outside the grid, and (29, 5) comes first because of its row.
    e.map.set(29, 5, 9);
    e.map.set(7, 22, 9);
    const SaveCheck check = checkForSave(e, 30);
    EXPECT_EQ(check.rule, SaveRule::FaultyGrave);
    EXPECT_EQ(check.grave, (Cell{29, 5}));
}

TEST(SaveCheck, questionsEndWithTheirOwnQuestionMarks)
{
    // The save question ends with a full-width question mark and the load question with an ASCII
    // one.
    EXPECT_EQ(texts::saveQuestion(26), QStringLiteral("ステージ26へセーブします。ＯＫ？"));
    EXPECT_EQ(texts::loadQuestion(7), QStringLiteral("ステージ7をロードします。ＯＫ?"));
    // The two longer messages break their lines with '\r' alone, twice each.
    EXPECT_EQ(texts::BadStart.text().count(QChar('\r')), 2);
    EXPECT_FALSE(texts::BadStart.text().contains(QChar('\n')));
    EXPECT_EQ(texts::BadGrave.text().count(QChar('\r')), 2);
}

TEST(SaveCheck, aStageAnImportWouldRefuseIsRefusedToo)
{
    // Each passes the rules above, yet holds a 2 x 2 tile no stage text may hold.
    const struct {
        const char* name;
        std::function<void(StageEdit&)> change;
        const char* where; // the cell the message names
    } cases[] = {
        {"a grave missing a filler, as a hand-edited block pastes it", [](StageEdit& e) { e.map.set(11, 10, 0); },
         "（11,10）"},
        {"the hero's start set over a grave's corner", [](StageEdit& e) { e.setStart({11, 11}); }, "（11,11）"},
        {"a warp zone with a grass filler",
         [](StageEdit& e) { e.paint(5, {4, 4}); e.paint(5, {20, 4}); e.map.set(4, 5, 1); }, "（4,5）"},
        {"two tombstones sharing a cell", [](StageEdit& e) { e.paint(2, {3, 14}); e.map.set(4, 15, 2); }, "（4,15）"},
    };
    // Each change passes every earlier rule but leaves a 2 x 2 tile malformed, so BrokenStage is
    // reported and the message names the cell in full-width brackets. In the hero case, a start at
    // (11, 11) turns the lower right filler of the grave at (10, 10) into path.
    for (const auto& c : cases) {
        StageEdit e = validStage();
        c.change(e);
        const SaveCheck check = checkForSave(e, Stage26);
        EXPECT_EQ(check.rule, SaveRule::BrokenStage) << c.name;
        EXPECT_EQ(check.title, QStringLiteral("ｽﾃｰｼﾞｴﾗｰ")) << c.name;
        EXPECT_TRUE(check.text.contains(QString::fromUtf8(c.where))) << c.name << ": " << check.text.toStdString();
    }
}
