// SPDX-License-Identifier: GPL-3.0-or-later
// The stage text reader: a well-formed text packs to exactly the map and roster it describes, and every
// kind of malformed text is refused with a fault that says what is wrong.
#include "stagefiles/stagetext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// An open meadow with one grave and the hero in the middle.
struct Draft {
    // Twenty-three rows of thirty cells, every cell code '0'; put() then writes 2 x 2 tiles into
    // this grid, and text() copies it out as the map block.
    std::vector<std::string> rows = std::vector<std::string>(23, std::string(30, '0'));
    // Parsing this draft gives stage 30, start cell (14,10) in map.Values[0] and [1], and seven
    // roster counts: 3 of kind 0 and 1 of kind 6.
    std::string stage = "stage 30";
    std::string start = "start 14 10";
    std::string enemies = "enemies 3 0 0 0 0 0 1";
    // Without the "map" line, the first map row lands among the key lines, so the parser reports
    // "unexpected line".
    bool withMapLine = true;

    Draft()
    {
        // One grave is needed for a valid draft: code 9 in the top-left cell and '1' in the other
        // three. GraveWithPathFiller breaks the bottom-right '1' at (5,5).
        put(4, 4, "91", "11");
    }
    // Writes a 2 x 2 block with its top-left at column x, row y. The caller keeps x + 1 <= 29 and
    // y + 1 <= 22, and passes two-character strings so each row stays thirty characters long.
    void put(int x, int y, const char* top, const char* bottom)
    {
        rows[y].replace(x, 2, top);
        rows[y + 1].replace(x, 2, bottom);
    }
    QByteArray text(const char* newline = "\n") const
    {
        // The "# hero" tail checks that a comment after a key's numbers is ignored.
        std::string t = "# a test stage\n" + stage + newline + start + "   # hero\n" + enemies + newline;
        if (withMapLine)
            t += std::string("map") + newline;
        for (const auto& r : rows)
            t += r + newline;
        return QByteArray::fromStdString(t);
    }
};

TEST(StageText, ReadsTheStageItDescribes)
{
    Draft d;
    // A second tile, code 2, at (20,15) checks that a tile other than the grave also keeps its
    // code and fillers cell by cell.
    d.put(20, 15, "21", "11");
    // Both line-ending styles must parse to the same stage.
    for (const char* newline : {"\n", "\r\n"}) {
        const auto parsed = stagetext::parseStage(d.text(newline));
        ASSERT_TRUE(parsed.ok()) << parsed.errors.join(u'\n').toStdString();
        EXPECT_EQ(parsed.source.stage, 30);
        EXPECT_EQ(parsed.source.map.Values[0], 14);
        EXPECT_EQ(parsed.source.map.Values[1], 10);
        EXPECT_EQ(parsed.source.roster.Count[0], 3);
        EXPECT_EQ(parsed.source.roster.Count[6], 1);
        // Every cell, fillers included, must come back as its own digit, so the reader does not
        // rewrite filler cells.
        for (int y = 0; y < 23; ++y)
            for (int x = 0; x < 30; ++x)
                EXPECT_EQ(parsed.source.map.code(x, y), d.rows[y][x] - '0') << x << "," << y;
    }
}

TEST(StageText, DrawsTwoByTwoTilesWholeInItsPicture)
{
    Draft d;
    // The picture draws each cell two characters wide. The grave at column 4 therefore covers
    // characters 8..11 of rows 4 and 5, and the start block at (14,10) covers characters 28..31 of
    // row 10.
    const QString picture = stagetext::asciiPicture(stagetext::parseStage(d.text()).source);
    const QStringList lines = picture.split(u'\n');
    EXPECT_EQ(lines[4].mid(8, 4), QStringLiteral("GGGG"));
    EXPECT_EQ(lines[5].mid(8, 4), QStringLiteral("GGGG"));
    EXPECT_EQ(lines[10].mid(28, 4), QStringLiteral("SSSS"));
}

// One malformed-text case: what becomes the test's name, spoil changes a fresh valid draft, and
// fault only needs to appear somewhere in the joined errors.
struct BadCase {
    const char* what;
    std::function<void(Draft&)> spoil;
    const char* fault; // a part of the expected fault text
};

class MalformedStageText : public testing::TestWithParam<BadCase> {};

TEST_P(MalformedStageText, IsRefusedWithItsFault)
{
    // Each case starts from the valid draft, so its only fault is the one spoil brings in.
    Draft d;
    GetParam().spoil(d);
    const auto parsed = stagetext::parseStage(d.text());
    ASSERT_FALSE(parsed.ok());
    EXPECT_TRUE(parsed.errors.join(u'\n').contains(QString::fromUtf8(GetParam().fault)))
        << "got: " << parsed.errors.join(u'\n').toStdString();
}

// The name generator below uses what as the gtest name, so each name must be unique and made of
// letters only. Faults give cells as (column,row). ShortRow cuts row 7 to 29 characters.
// StartOnGrass puts '1' at column 15, row 11, inside the start block at (14,10). StartOutside uses
// column 29, where a 2 x 2 block would reach column 30. ShutGrave walls the grave at (4,4) on all
// four sides with code-1 blocks. GraveOpeningOnBeastPathOnly leaves only codes 6 and 4 on the open
// sides, which still counts as no free exit.
INSTANTIATE_TEST_SUITE_P(
    Faults, MalformedStageText,
    testing::Values(
        BadCase{"NoMapLine", [](Draft& d) { d.withMapLine = false; }, "unexpected line"},
        BadCase{"ShortRow", [](Draft& d) { d.rows[7].pop_back(); }, "map row 7 has 29 characters"},
        BadCase{"LongRow", [](Draft& d) { d.rows[8] += "0"; }, "map row 8 has 31 characters"},
        BadCase{"MissingRow", [](Draft& d) { d.rows.pop_back(); }, "the map ends after 22 of 23 rows"},
        BadCase{"ExtraRow", [](Draft& d) { d.rows.push_back(std::string(30, '0')); }, "unexpected line"},
        BadCase{"CodeSeven", [](Draft& d) { d.rows[3][5] = '7'; }, "'7' is no tile code"},
        BadCase{"Letter", [](Draft& d) { d.rows[3][5] = 'G'; }, "'G' is no tile code"},
        BadCase{"GraveWithPathFiller", [](Draft& d) { d.rows[5][5] = '0'; }, "the grave at (4,4) needs 1 in cell (5,5)"},
        BadCase{"WarpWithGrassFiller", [](Draft& d) { d.put(10, 10, "51", "00"); d.put(20, 3, "50", "00"); }, "the warp zone at (10,10) needs 0"},
        BadCase{"OverlappingTiles", [](Draft& d) { d.put(5, 3, "21", "91"); }, "overlaps"},
        BadCase{"GraveInLastColumn", [](Draft& d) { d.rows[2][29] = '9'; }, "sticks out of the field"},
        BadCase{"TombstoneInLastRow", [](Draft& d) { d.rows[22][3] = '2'; }, "sticks out of the field"},
        BadCase{"StartOnGrass", [](Draft& d) { d.rows[11][15] = '1'; }, "start block"},
        BadCase{"StartOutside", [](Draft& d) { d.start = "start 29 3"; }, "start cell (29,3) is outside"},
        BadCase{"ShutGrave", [](Draft& d) { d.put(4, 2, "11", "11"); d.put(6, 4, "11", "11"); d.put(4, 6, "11", "11"); d.put(2, 4, "11", "11"); }, "the grave at (4,4) has no free"},
        BadCase{"GraveOpeningOnBeastPathOnly", [](Draft& d) { d.put(4, 2, "66", "66"); d.put(6, 4, "44", "44"); d.put(4, 6, "11", "11"); d.put(2, 4, "11", "11"); }, "no free"},
        BadCase{"OneWarp", [](Draft& d) { d.put(10, 10, "50", "00"); }, "one warp zone"},
        BadCase{"ThreeWarps", [](Draft& d) { d.put(10, 10, "50", "00"); d.put(20, 3, "50", "00"); d.put(20, 16, "50", "00"); }, "3 warp zones"},
        BadCase{"NoGrave", [](Draft& d) { d.put(4, 4, "00", "00"); }, "no grave"},
        BadCase{"NoEnemy", [](Draft& d) { d.enemies = "enemies 0 0 0 0 0 0 0"; }, "no enemy"},
        BadCase{"TooManyOfAKind", [](Draft& d) { d.enemies = "enemies 101 0 0 0 0 0 0"; }, "count 101 of kind 0"},
        BadCase{"NegativeCount", [](Draft& d) { d.enemies = "enemies 1 -1 0 0 0 0 0"; }, "count -1 of kind 1"},
        BadCase{"SixCounts", [](Draft& d) { d.enemies = "enemies 1 0 0 0 0 0"; }, "takes 7 numbers"},
        BadCase{"WordForCount", [](Draft& d) { d.enemies = "enemies 1 0 0 zero 0 0 0"; }, "takes 7 numbers"},
        BadCase{"StageZero", [](Draft& d) { d.stage = "stage 0"; }, "stage 0 is outside 1..100"},
        BadCase{"StageTooHigh", [](Draft& d) { d.stage = "stage 101"; }, "stage 101 is outside"},
        BadCase{"TwoStageLines", [](Draft& d) { d.enemies += "\nstage 31"; }, "a second \"stage\" line"},
        BadCase{"NoStageLine", [](Draft& d) { d.stage = "#"; }, "no \"stage\" line"},
        BadCase{"NoEnemiesLine", [](Draft& d) { d.enemies = ""; }, "no \"enemies\" line"},
        BadCase{"UnknownKey", [](Draft& d) { d.start += "\ntitle the meadow"; }, "unexpected line \"title the meadow\""}),
    [](const testing::TestParamInfo<BadCase>& p) { return std::string(p.param.what); });

TEST(StageText, NamesTheLineOfASyntaxFault)
{
    Draft d;
    d.rows[0][0] = 'x';
    // line 1 is the comment, 2..4 the keys, 5 "map", 6 the first row
    EXPECT_TRUE(stagetext::parseStage(d.text()).errors.join(u'\n').startsWith(QStringLiteral("line 6: ")));
}

// A fault quotes the line at fault only as a short, printable excerpt: binary garbage and a very long line
// would otherwise fill the message box with mojibake or run off it.
TEST(StageText, QuotesABadLineAsAShortPrintableExcerpt)
{
    // Bytes that are no text, followed by a 60000-character run.
    const QByteArray garbage = QByteArray::fromHex("00ff01fe8081c0") + QByteArray(60000, 'z');
    const struct {
        QByteArray line;
        QString shown; // what the message must quote
    } cases[] = {
        {"jump 3", QStringLiteral("jump 3")},
        {garbage, QString()},
        {"\x82\xa0\x82\xa2 bad", QString()},           // code page 932 text, no UTF-8
        {"\x01\x02" "bell\x07", QStringLiteral("??bell?")}, // control characters
    };
    for (const auto& c : cases) {
        QByteArray text = Draft().text();
        // The first "map" in the draft text is the map line, since none of the lines above it
        // contain that word. The bad line therefore sits among the keys and is reported as
        // unexpected.
        text.insert(text.indexOf("map"), c.line + '\n');
        const stagetext::ParseResult r = stagetext::parseStage(text);
        ASSERT_FALSE(r.ok());
        // This reads the structured faults list, not the joined errors, and checks only the first
        // fault.
        const QString message = r.faults.front().japanese;
        EXPECT_LE(message.size(), 60) << message.toStdString();
        for (const QChar ch : message)
            EXPECT_TRUE(ch.isPrint() && ch != QChar::ReplacementCharacter) << message.toStdString();
        // An empty shown means only the length and printability checks apply to that case.
        if (!c.shown.isEmpty()) {
            EXPECT_TRUE(message.contains(c.shown)) << message.toStdString();
        }
    }
    // A map row with a stray control character names it by its code.
    Draft d;
    // A control character inside a map row is reported by its code point rather than quoted.
    d.rows[3][5] = '\x01';
    const stagetext::ParseResult r = stagetext::parseStage(d.text());
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.faults.front().japanese.contains(QStringLiteral("U+0001"))) << r.faults.front().japanese.toStdString();
}

// One valid text per main stage, named sN.txt, with N enemies of kind 0 so each stage's roster
// differs. Numbers in skip are left out, so texts[n - 1] is stage n only when nothing is skipped.
QList<stagetext::NamedText> course(std::initializer_list<int> skip = {})
{
    QList<stagetext::NamedText> texts;
    for (int n = 1; n <= stagetext::MainStageCount; ++n) {
        if (std::find(skip.begin(), skip.end(), n) != skip.end())
            continue;
        Draft d;
        d.stage = "stage " + std::to_string(n);
        d.enemies = "enemies " + std::to_string(n) + " 0 0 0 0 0 0";
        texts.append({QStringLiteral("s%1.txt").arg(n), d.text()});
    }
    return texts;
}

TEST(StagePacking, PutsEachStageInItsSlotAndLeavesTheRestEmpty)
{
    // The example is stage 30. packed.ok() then holds only while 30 is beyond MainStageCount,
    // because a repeated stage is refused.
    QList<stagetext::NamedText> texts = course();
    Draft example;
    example.stage = "stage 30";
    texts.append({QStringLiteral("example.txt"), example.text()});
    const auto packed = stagetext::packStages(texts);
    ASSERT_TRUE(packed.ok()) << packed.errors.join(u'\n').toStdString();
    // One hundred slots: 100 x 1420 map bytes and 100 x 64 roster bytes.
    ASSERT_EQ(packed.maps.size(), 142000);
    ASSERT_EQ(packed.rosters.size(), 6400);
    for (int n = 1; n <= 100; ++n) {
        const QByteArray map = packed.maps.mid((n - 1) * 1420, 1420);
        const QByteArray roster = packed.rosters.mid((n - 1) * 64, 64);
        if (n <= stagetext::MainStageCount || n == 30) {
            // Each filled slot must hold exactly the bytes its own parsed record packs to.
            const auto source = stagetext::parseStage(n == 30 ? example.text() : texts[n - 1].text).source;
            EXPECT_EQ(map, source.map.toSlot()) << n;
            EXPECT_EQ(roster, source.roster.toSlot()) << n;
        } else {
            // Slots no text gives stay all zero.
            EXPECT_EQ(map, QByteArray(1420, '\0')) << n;
            EXPECT_EQ(roster, QByteArray(64, '\0')) << n;
        }
    }
    // A roster slot starts with the kind-0 count, and course() gives stage 12 twelve of them.
    EXPECT_EQ(packed.rosters[(12 - 1) * 64], char(12)) << "stage 12's first count";
}

TEST(StagePacking, RefusesAMissingMainStage)
{
    // One missing main stage yields just one error and no output at all.
    const auto packed = stagetext::packStages(course({7}));
    EXPECT_EQ(packed.errors, QStringList{QStringLiteral("main stage 7 is missing")});
    EXPECT_TRUE(packed.maps.isEmpty());
    EXPECT_TRUE(packed.rosters.isEmpty());
}

TEST(StagePacking, RefusesTheSameStageTwice)
{
    QList<stagetext::NamedText> texts = course();
    // texts[2] is stage 3. The error names the later file first and the file that already gave the
    // stage second.
    texts.append({QStringLiteral("again.txt"), texts[2].text});
    const auto packed = stagetext::packStages(texts);
    EXPECT_EQ(packed.errors, QStringList{QStringLiteral("again.txt: stage 3 is already given by s3.txt")});
    EXPECT_TRUE(packed.maps.isEmpty());
}

TEST(StagePacking, NamesTheFileOfAMalformedStageAndWritesNothing)
{
    QList<stagetext::NamedText> texts = course();
    texts[4].text.replace("start 14 10", "start 14");
    const auto packed = stagetext::packStages(texts);
    // The file's own fault comes first, prefixed by its name. Then, because that text never
    // parsed, stage 5 is also counted as missing.
    ASSERT_EQ(packed.errors.size(), 2) << packed.errors.join(u'\n').toStdString();
    EXPECT_TRUE(packed.errors[0].startsWith(QStringLiteral("s5.txt: line 3: ")));
    EXPECT_EQ(packed.errors[1], QStringLiteral("main stage 5 is missing"));
    EXPECT_TRUE(packed.maps.isEmpty());
}

} // namespace
