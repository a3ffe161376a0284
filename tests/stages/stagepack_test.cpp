// SPDX-License-Identifier: GPL-3.0-or-later
// Stage packs: a pack reads back as the same stages and writes again byte for byte (the shipped main
// stages too), a damaged pack is refused naming the stage and line, and an import into the stage files
// writes every slot or none.
#include "stagefiles/packtransfer.h"
#include "stagefiles/stagepack.h"
#include "stagefiles/stagetext.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace stagetext;

// Every *.txt under assets/stages, sorted by file name. A file that cannot be opened is skipped
// without a word, and later tests then see fewer stages.
QList<NamedText> shippedTexts()
{
    QList<NamedText> texts;
    const QDir dir(QStringLiteral(KURONEMU_SOURCE_DIR "/assets/stages"));
    for (const QString& name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            texts.append({name, f.readAll()});
    }
    return texts;
}

// Parses each shipped text without checking its result, keeping the file-name order that
// editPack's indices depend on.
QList<StageSource> shippedStages()
{
    QList<StageSource> stages;
    for (const NamedText& t : shippedTexts())
        stages.append(parseStage(t.text).source);
    return stages;
}

// Three of the shipped stages moved into edit slots.
StagePack editPack()
{
    StagePack pack;
    pack.header = {QStringLiteral("夜の墓場めぐり"), QStringLiteral("墓守"), QStringLiteral("はじめての方へ\n二行目も")};
    const QList<StageSource> shipped = shippedStages();
    // The shipped list must hold at least ten stages for index 9. Each copy is renumbered as 40 +
    // k, giving 40, 44 and 49.
    for (int k : {0, 4, 9}) {
        StageSource s = shipped.at(k);
        s.stage = 40 + k;
        pack.stages.append(s);
    }
    return pack;
}

// Two stages count as the same when their numbers match and their map and roster encode to the
// same slot form. Text that differs without changing the slots still counts as equal.
bool sameStage(const StageSource& a, const StageSource& b)
{
    return a.stage == b.stage && a.map.toSlot() == b.map.toSlot() && a.roster.toSlot() == b.roster.toSlot();
}

// Returns the 1-based number of the (skip + 1)-th line equal to wanted, or 0 if there is none.
// Because && stops early, skip only counts down on matching lines. With skip 1, the first match
// takes skip to 0 and the second match returns.
int lineOf(const QByteArray& text, const QByteArray& wanted, int skip = 0)
{
    const QList<QByteArray> lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i] == wanted && skip-- == 0)
            return i + 1;
    return 0;
}

} // namespace

TEST(StagePack, readsBackAsTheSameStagesAndWritesAgainByteForByte)
{
    const StagePack pack = editPack();
    const QByteArray text = writePack(pack);
    const PackResult back = parsePack(text);
    // The message after ASSERT_TRUE is built only on failure, when faults holds the reason.
    ASSERT_TRUE(back.ok()) << back.faults.front().english.toStdString();
    EXPECT_EQ(back.pack.header.title, pack.header.title);
    EXPECT_EQ(back.pack.header.author, pack.header.author);
    EXPECT_EQ(back.pack.header.comment, pack.header.comment);
    ASSERT_EQ(back.pack.stages.size(), pack.stages.size());
    for (int i = 0; i < pack.stages.size(); ++i)
        EXPECT_TRUE(sameStage(back.pack.stages[i], pack.stages[i])) << i;
    // A reparsed pack must write back to exactly the bytes it came from, not merely to equal
    // stages.
    EXPECT_EQ(writePack(back.pack), text);

    // What editors do to a text file on the way: a byte-order mark, Windows line ends.
    QByteArray crlf = text;
    crlf.replace("\n", "\r\n");
    // The marked text and the CRLF text must both parse and write back to the plain LF text, with
    // no mark. The mark and the CR bytes are dropped on reading.
    for (const QByteArray& variant : {QByteArray("\xEF\xBB\xBF") + text, crlf}) {
        const PackResult again = parsePack(variant);
        ASSERT_TRUE(again.ok()) << again.faults.front().english.toStdString();
        EXPECT_EQ(writePack(again.pack), text);
    }
}

TEST(StagePack, theShippedMainStagesMakeAPackThatPacksToTheSameFiles)
{
    const QList<NamedText> texts = shippedTexts();
    ASSERT_GE(texts.size(), MainStageCount);
    StagePack pack;
    pack.header.title = QStringLiteral("メインステージ");
    pack.stages = shippedStages();
    const QByteArray text = writePack(pack);
    const PackResult back = parsePack(text);
    ASSERT_TRUE(back.ok()) << back.faults.front().english.toStdString();
    EXPECT_EQ(writePack(back.pack), text);

    // Each stage from the pack is written back as a single stage text and packed into slot bytes.
    // Those must equal the bytes packed from the original files, even though the names given here
    // differ from the file names.
    QList<NamedText> fromPack;
    for (const StageSource& s : back.pack.stages)
        fromPack.append({QStringLiteral("stage %1").arg(s.stage), writeStage(s)});
    const PackedStages original = packStages(texts), repacked = packStages(fromPack);
    ASSERT_TRUE(original.ok() && repacked.ok());
    EXPECT_EQ(repacked.maps, original.maps);
    EXPECT_EQ(repacked.rosters, original.rosters);
}

// Each damage is made on the good pack's own text, and the fault must name the line it was made on.
TEST(StagePack, aDamagedPackIsRefusedNamingTheStageAndLine)
{
    const QByteArray good = writePack(editPack());
    // The second "map" line belongs to the second stage in the pack, stage 44. The map-row case
    // overwrites the third line after it.
    const int secondMap = lineOf(good, "map", 1);
    struct Case {
        const char* what;
        std::function<QByteArray(QByteArray)> damage;
        std::function<int(const QByteArray&)> line; // 0: the fault belongs to no line
        QString mentioned;
    };
    // Lines are counted from 1, matching lineOf and the fault lines.
    auto replaceLine = [](QByteArray t, int line, const QByteArray& by) {
        QList<QByteArray> lines = t.split('\n');
        lines[line - 1] = by;
        return lines.join('\n');
    };
    const Case cases[] = {
        {"no pack line", [](QByteArray t) { return t.replace("pack 1\n", ""); },
         [](const QByteArray& t) { return lineOf(t, "title 夜の墓場めぐり"); }, QStringLiteral("pack 1")},
        {"a newer pack", [](QByteArray t) { return t.replace("pack 1\n", "pack 2\n"); },
         [](const QByteArray& t) { return lineOf(t, "pack 2"); }, QStringLiteral("「2」")},
        {"an unknown header line", [](QByteArray t) { return t.replace("author ", "artist "); },
         [](const QByteArray& t) { return lineOf(t, "artist 墓守"); }, QStringLiteral("読めない行")},
        {"no title", [](QByteArray t) { return t.replace("title 夜の墓場めぐり\n", ""); },
         [](const QByteArray&) { return 0; }, QStringLiteral("title")},
        {"bad stage 44 map row",
         [&](QByteArray t) { return replaceLine(t, secondMap + 3, "000000"); },
         [&](const QByteArray&) { return secondMap + 3; }, QStringLiteral("ステージ44")},
        {"stage 40 without its enemies", [](QByteArray t) { return t.replace("enemies", "enemy"); },
         [](const QByteArray& t) { return lineOf(t, "begin") + 6; }, QStringLiteral("ステージ40")},
        {"a stage without end",
         [](QByteArray t) { t.chop(4); return t; },
         [](const QByteArray& t) { return lineOf(t, "begin", 2); }, QStringLiteral("end")},
        {"the same stage twice",
         [](QByteArray t) { return t.replace("stage 49\n", "stage 40\n"); },
         [](const QByteArray& t) { return lineOf(t, "end", 2); }, QStringLiteral("ステージ40が二つ")},
        {"a header line after the stages", [](QByteArray t) { return t + "comment 遅すぎる\n"; },
         [](const QByteArray& t) { return lineOf(t, "comment 遅すぎる"); }, QStringLiteral("begin")},
        {"no stage at all",
         [](QByteArray t) { return t.left(t.indexOf("\nbegin") + 1); },
         [](const QByteArray&) { return 0; }, QStringLiteral("ひとつも")},
        {"more than 100 stages",
         [](QByteArray t) {
             const int from = t.indexOf("begin");
             // Cuts out the first stage block, from its begin through its "end\n" and including
             // those four bytes.
             const QByteArray one = t.mid(from, t.indexOf("end\n", from) + 4 - from);
             t.truncate(from);
             // The header stays, followed by 101 copies of stage 40 numbered 1 to 101. The fault
             // is expected at the 101st begin, which lineOf finds with skip 100.
             for (int k = 1; k <= 101; ++k)
                 t += "\n" + QByteArray(one).replace("stage 40\n", "stage " + QByteArray::number(k) + "\n");
             return t;
         },
         [](const QByteArray& t) { return lineOf(t, "begin", 100); }, QStringLiteral("100より多く")},
        {"not a pack but a single stage", [](QByteArray t) { return t.mid(t.indexOf("begin\n") + 6); },
         [](const QByteArray& t) { return lineOf(t, "version 1"); }, QStringLiteral("pack 1")},
    };
    // For each case, the fault must be at the expected line and mention the expected text. A
    // refused pack must also hand back no stages at all, never the ones read before the fault.
    for (const Case& c : cases) {
        const QByteArray bad = c.damage(good);
        // Guards against a damage whose replace matched nothing, which would test the good pack
        // instead.
        ASSERT_NE(bad, good) << c.what;
        const PackResult r = parsePack(bad);
        ASSERT_FALSE(r.ok()) << c.what;
        EXPECT_TRUE(r.pack.stages.isEmpty()) << c.what;
        const Fault& f = r.faults.front();
        EXPECT_EQ(f.line, c.line(bad)) << c.what << ": " << f.english.toStdString();
        EXPECT_TRUE(f.japanese.contains(c.mentioned)) << c.what << ": " << f.japanese.toStdString();
        // A fault tied to a line must begin its Japanese text with that line number followed by
        // 行目.
        if (f.line > 0) {
            EXPECT_TRUE(f.japanese.startsWith(QStringLiteral("%1行目").arg(f.line))) << f.japanese.toStdString();
        }
    }
}

class PackFiles : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // These paths call dir.filePath, so dir must stay declared before them: members are
    // initialised in declaration order.
    QString map = dir.filePath(QStringLiteral("全map.dat")), roster = dir.filePath(QStringLiteral("全ｷｬﾗ.dat"));

    void SetUp() override
    {
        const PackedStages packed = packStages(shippedTexts());
        ASSERT_TRUE(packed.ok());
        // Each file is closed when its QFile leaves scope at the end of the iteration, so the
        // tests read fully written files. A failed ASSERT here only leaves SetUp.
        for (const auto& [path, bytes] : {std::pair{map, packed.maps}, std::pair{roster, packed.rosters}}) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
    }
};

TEST_F(PackFiles, anImportExportedAgainGivesTheSamePack)
{
    const StagePack pack = editPack();
    // Snapshot of the map file, taken before the import, for comparing the main stages' slots
    // afterwards.
    const QByteArray before = fileBytes(map);
    // The pack must be free of import faults before it is written. The export from slots 28 to 100
    // must then rebuild the identical pack text and list exactly the slots that were written.
    ASSERT_TRUE(importFaults(pack).isEmpty());
    ASSERT_TRUE(importPack(map, roster, pack));
    // Past the shipped example stages 26 and 27.
    const PackExport out = exportPack(map, roster, 28, 100, pack.header);
    ASSERT_TRUE(out.ok()) << out.why.toStdString();
    EXPECT_EQ(out.text, writePack(pack));
    EXPECT_EQ(out.stages, (QList<int>{40, 44, 49}));
    EXPECT_EQ(occupiedSlots(map, pack), out.stages);
    // The main stages' slots kept every byte.
    EXPECT_EQ(fileBytes(map).left(25 * 1420), before.left(25 * 1420));

    // Exporting slots 1 to 25 must find every main stage still there after the import.
    const PackExport mains = exportPack(map, roster, 1, 25, {QStringLiteral("main"), {}, {}});
    ASSERT_TRUE(mains.ok());
    EXPECT_EQ(mains.stages.size(), MainStageCount);
}

// Moving stage 44 to slot 7 must give exactly one fault naming stage 7. importPack must then
// refuse the whole pack, leaving both files byte for byte as they were, with not even stages 40
// and 49 written.
TEST_F(PackFiles, aPackWithAMainStageGoesNowhere)
{
    StagePack pack = editPack();
    pack.stages[1].stage = 7;
    const QList<Fault> faults = importFaults(pack);
    ASSERT_EQ(faults.size(), 1);
    EXPECT_TRUE(faults.front().japanese.contains(QStringLiteral("ステージ7"))) << faults.front().japanese.toStdString();
    const QByteArray mapBefore = fileBytes(map), rosterBefore = fileBytes(roster);
    EXPECT_FALSE(importPack(map, roster, pack));
    EXPECT_EQ(fileBytes(map), mapBefore);
    EXPECT_EQ(fileBytes(roster), rosterBefore);
}

TEST_F(PackFiles, anExportOfSlotsThatHoldNothingIsRefused)
{
    // Slots 60 to 70 hold no stage, so the export fails with no text and a reason naming the first
    // slot of the range.
    const PackExport out = exportPack(map, roster, 60, 70, {});
    EXPECT_FALSE(out.ok());
    EXPECT_TRUE(out.text.isEmpty());
    EXPECT_TRUE(out.why.contains(QStringLiteral("60"))) << out.why.toStdString();
}
