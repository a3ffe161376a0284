// SPDX-License-Identifier: GPL-3.0-or-later
#include "stagefiles/stagecheck.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>

using namespace stagefiles;

namespace {

// A playable stage: path everywhere, one grave at (10, 10), the hero at (0, 0), three enemies.
struct Stage {
    MapRecord map;
    RosterRecord roster;
    // Every cell is set to path (code 0) before the grave is laid, so each case starts from one
    // known playable map. The roster's first kind gets three enemies and the other counts keep
    // their defaults.
    Stage()
    {
        for (int y = 0; y < MapRows; ++y)
            for (int x = 0; x < MapColumns; ++x)
                map.setCode(x, y, 0);
        put(10, 10, 9);
        roster.Count[0] = 3;
    }
    // Lays a tile with its anchor at (x, y). For codes 2, 3, 9 and 5 it also writes the three
    // cells to the right, below and diagonal: 0 for a warp (5) and 1 for the others. So put(20, 2,
    // 5) gives (20,2)=5 and (21,2), (20,3), (21,3)=0. Nothing here checks that x + 1 and y + 1
    // stay inside the map.
    void put(int x, int y, int code)
    {
        map.setCode(x, y, code);
        if (code == 2 || code == 3 || code == 9 || code == 5) {
            const int filler = code == 5 ? 0 : 1;
            map.setCode(x + 1, y, filler);
            map.setCode(x, y + 1, filler);
            map.setCode(x + 1, y + 1, filler);
        }
    }
};

} // namespace

// Each case damages a fresh playable stage in one way. It expects checkStage to refuse the stage,
// findPlayFault to name exactly that fault, and checkStage's reason to equal playFaultText of the
// fault found.
TEST(StageCheck, refusesWhatCannotBePlayedSafely)
{
    struct Case {
        const char* what;
        std::function<void(Stage&)> damage;
        StageFault fault;
    };
    // Worked limits: x 29 is one past the last anchor where a 2 x 2 start fits, since 28 is
    // accepted further down. 600 + 401 = 1001 enemies is one over the 1000 that passes. The
    // walled-in grave keeps its own four cells and fills the ring 6..15 around it with code 1. The
    // edge graves use setCode alone, because their fillers would fall off the map.
    const Case cases[] = {
        {"never saved", [](Stage& s) { s.map = MapRecord{}; }, StageFault::NotMade},
        {"start outside", [](Stage& s) { s.map.Values[0] = 29; }, StageFault::StartOutside},
        {"start negative", [](Stage& s) { s.map.Values[1] = -1; }, StageFault::StartOutside},
        {"start on grass", [](Stage& s) { s.map.setCode(1, 1, 1); }, StageFault::StartCell},
        {"no grave", [](Stage& s) { s.put(10, 10, 0); s.put(11, 10, 0); s.put(10, 11, 0); s.put(11, 11, 0); }, StageFault::NoGrave},
        {"grave walled in", [](Stage& s) { for (int y = 6; y < 16; ++y) for (int x = 6; x < 16; ++x) if (x < 10 || x > 11 || y < 10 || y > 11) s.map.setCode(x, y, 1); }, StageFault::GraveShut},
        {"grave on the right edge", [](Stage& s) { s.map.setCode(29, 5, 9); }, StageFault::GraveOverEdge},
        {"grave on the bottom row", [](Stage& s) { s.map.setCode(5, 22, 9); }, StageFault::GraveOverEdge},
        {"one warp", [](Stage& s) { s.put(20, 2, 5); }, StageFault::OneWarp},
        {"three warps", [](Stage& s) { s.put(20, 2, 5); s.put(20, 6, 5); s.put(20, 10, 5); }, StageFault::ManyWarps},
        {"negative count", [](Stage& s) { s.roster.Count[2] = -1; }, StageFault::NegativeCount},
        {"too many enemies", [](Stage& s) { s.roster.Count[0] = 600; s.roster.Count[1] = 401; }, StageFault::TooManyEnemies},
        {"a hundred graves, each with a way out", [](Stage& s) {
             // Columns 4, 8 .. 28 in every row: columns 2 and 3 past each grave stay path for its exit.
             int n = 1;
             // n starts at 1 for the grave the constructor laid. Seven anchors per row (4, 8 ..
             // 28) fill rows 0..13 with 98 graves, and one more in row 14 brings n to 100, where
             // both loops stop.
             for (int y = 0; y < 22 && n < 100; ++y)
                 for (int x = 4; x <= 28 && n < 100; x += 4) { s.map.setCode(x, y, 9); ++n; }
         }, StageFault::TooManyGraves},
    };
    for (const Case& c : cases) {
        // A new Stage per case, so no damage carries over into the next case.
        Stage s;
        c.damage(s);
        const StageVerdict v = checkStage(s.map, s.roster);
        EXPECT_FALSE(v.playable) << c.what;
        const StageFaultAt fault = findPlayFault(s.map, s.roster);
        EXPECT_EQ(fault.fault, c.fault) << c.what;
        EXPECT_EQ(v.reason, playFaultText(fault)) << c.what;
        EXPECT_FALSE(v.reason.isEmpty()) << c.what;
    }
}

// A 2 x 2 tile needs its anchor in columns 0..28 and rows 0..21: a warp anchored further out would send
// the hero into the border, in reverse mode into the grass corner.
TEST(StageCheck, refusesWarpsAndGravesAnchoredInTheLastColumnOrRow)
{
    // Each case writes only the anchor cell with setCode, because there is no column 30 or row 23
    // for its fillers. The expected reason carries the anchor as (x,y).
    const struct {
        const char* what;
        int x, y, code;
        QString reason;
    } cases[] = {
        {"warp in column 29", 29, 8, 5, QStringLiteral("マップの端からはみ出したワープゾーンがあります（29,8）。")},
        {"warp in row 22", 6, 22, 5, QStringLiteral("マップの端からはみ出したワープゾーンがあります（6,22）。")},
        {"warp in the corner", 29, 22, 5, QStringLiteral("マップの端からはみ出したワープゾーンがあります（29,22）。")},
        {"grave in column 29", 29, 5, 9, QStringLiteral("マップの端からはみ出した墓があります（29,5）。")},
    };
    for (const auto& c : cases) {
        Stage s;
        // With this second warp the stage holds exactly two, so neither warp-count fault can be
        // what refuses it.
        if (c.code == 5)
            s.put(20, 2, 5); // the other warp of the pair is sound
        s.map.setCode(c.x, c.y, c.code);
        const StageVerdict v = checkStage(s.map, s.roster);
        EXPECT_FALSE(v.playable) << c.what;
        EXPECT_EQ(v.reason, c.reason) << c.what;
    }
    // The last anchor that fits: its fillers at (29,21), (28,22) and (29,22) lie in the map's
    // final column and row, so this pair is playable.
    Stage last;
    last.put(20, 2, 5);
    last.put(28, 21, 5);
    EXPECT_TRUE(checkStage(last.map, last.roster).playable) << "a warp anchored at (28, 21) fits";
}

// Each change leaves a stage the checker must pass, and on failure the refusal text is printed
// beside the case. The edge values are: 0 enemies and exactly 1000 both pass, a non-digit cell
// counts as path, a negative count in slot 9 does not refuse the stage, and a start anchored at
// (28, 21) still fits its 2 x 2 block.
TEST(StageCheck, acceptsWhatThePlayScreenHandles)
{
    struct Case {
        const char* what;
        std::function<void(Stage&)> change;
    };
    const Case cases[] = {
        {"as built", [](Stage&) {}},
        {"two warps", [](Stage& s) { s.put(20, 2, 5); s.put(20, 10, 5); }},
        {"no enemies (the play screen beeps and keeps one slot)", [](Stage& s) { s.roster.Count[0] = 0; }},
        {"exactly 1000 enemies", [](Stage& s) { s.roster.Count[0] = 1000; }},
        {"non-digit cells read as path", [](Stage& s) { s.map.Rows[20][20] = 'x'; }},
        {"junk in unused counts", [](Stage& s) { s.roster.Count[9] = -300; }},
        {"start at (28, 21)", [](Stage& s) { s.map.Values[0] = 28; s.map.Values[1] = 21; }},
    };
    for (const Case& c : cases) {
        Stage s;
        c.change(s);
        const StageVerdict v = checkStage(s.map, s.roster);
        EXPECT_TRUE(v.playable) << c.what << ": " << v.reason.toStdString();
    }
}

// The grave sits in the corner, so its top and left sides face the border. The hero's start is
// moved to x = 20 so that the start block does not share the grave's cells.
TEST(StageCheck, graveWayOutCountsOnlyPath)
{
    Stage s;
    s.put(0, 0, 9);
    s.map.Values[0] = 20;
    BorderedGrid g = BorderedGrid::fromMap(s.map);
    EXPECT_TRUE(graveHasOpenSide(g, 0, 0));
    // Hidden passage to the right, beast path below: neither is a way out.
    s.map.setCode(2, 0, 4);
    s.map.setCode(0, 2, 6);
    // The grid is built again from the changed map before the second check. With the right and
    // lower sides closed and the border on the other two, no side is open.
    g = BorderedGrid::fromMap(s.map);
    EXPECT_FALSE(graveHasOpenSide(g, 0, 0));
}

// Before a stage is read, both files must hold it whole: a damaged file is named as damaged, never taken
// for a stage not made yet.
TEST(StageFiles, aMissingEmptyOrCutFileIsRefusedAndAnEditStagePastTheEndPasses)
{
    // Files are filled with '0' bytes up to a chosen length. 1420 bytes make one map slot and 64
    // bytes one roster slot, so 142000 and 6400 bytes each hold 100 stages.
    QTemporaryDir dir;
    const QString map = dir.filePath(MapFileName), roster = dir.filePath(RosterFileName);
    auto write = [](const QString& path, qint64 size) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(QByteArray(size, '0')), size);
    };
    const auto mapDamaged = [](const char* why) {
        return QStringLiteral("ステージファイル「全map.dat」が壊れています（%1）。").arg(QString::fromUtf8(why));
    };
    // Worked sizes: stage 5's map slot starts at byte 1420 * 4. The record is cut if the file ends
    // 729 bytes into that slot; at 730 bytes the record is whole and only filler is missing. A
    // 1420 * 30 file holds whole slots, so edit stage 40 past its end reads as never saved, while
    // main stage 5 past a 1420 * 4 file counts as damage. A roster of 64 * 2 + 21 bytes stops one
    // byte short of stage 3's 22 bytes of counts.
    const struct {
        const char* what;
        qint64 mapSize, rosterSize; // -1: no file
        int stage;
        QString reason; // empty: passes
    } cases[] = {
        {"whole files", 142000, 6400, 1, {}},
        {"stage 100 of whole files", 142000, 6400, 100, {}},
        {"empty map file", 0, 6400, 1, mapDamaged("中身が空です")},
        {"empty map file, edit stage", 0, 6400, 30, mapDamaged("中身が空です")},
        {"map file ends inside the record", 1420 * 4 + 729, 6400, 5, mapDamaged("ステージ 5 のデータが途中で切れています")},
        {"map file ends in the filler: the record is whole", 1420 * 4 + 730, 6400, 5, {}},
        {"cut map file, stage past its end", 1420 * 4 + 729, 6400, 30, mapDamaged("ファイルが途中で切れています")},
        {"main stage past the end", 1420 * 4, 6400, 5, mapDamaged("ステージ 5 のデータがありません")},
        {"edit stage past the end of whole slots: never saved", 1420 * 30, 64 * 30, 40, {}},
        {"no map file", -1, 6400, 1, QStringLiteral("ステージファイル「全map.dat」が見つかりません。")},
        {"no roster file", 142000, -1, 1, QStringLiteral("ステージファイル「全ｷｬﾗ.dat」が見つかりません。")},
        {"roster ends inside the counts", 142000, 64 * 2 + 21, 3,
         QStringLiteral("ステージファイル「全ｷｬﾗ.dat」が壊れています（ステージ 3 のデータが途中で切れています）。")},
    };
    for (const auto& c : cases) {
        // Both files are removed first, so a file left by the previous case cannot stand in for a
        // missing one.
        QFile::remove(map);
        QFile::remove(roster);
        if (c.mapSize >= 0)
            write(map, c.mapSize);
        if (c.rosterSize >= 0)
            write(roster, c.rosterSize);
        const StageVerdict v = checkStageFiles(map, roster, c.stage);
        EXPECT_EQ(v.playable, c.reason.isEmpty()) << c.what;
        EXPECT_EQ(v.reason, c.reason) << c.what;
        // A map file may exist afterwards only in cases that wrote one, so checkStageFiles reads
        // but never creates.
        EXPECT_EQ(QFile::exists(map), c.mapSize >= 0) << c.what << ": the check makes no file";
    }
}
