// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/halloffame.h"
#include "scores/pulse.h"
#include "scores/scorefile.h"
#include "platform/desktop/ui.h"
#include "tests/frontend/screenrecorder.h"
#include "tests/support/testenv.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

TEST(Pulse, levelsClimbAndFallBetweenDarkAndBrightCyan)
{
    scores::Pulse p;
    // From level 0 the first step lands below 100 and is lifted to 100.
    std::vector<int> got;
    for (int i = 0; i < 20; ++i)
        got.push_back(p.next());
    const std::vector<int> expected = {100, 120, 140, 160, 180, 200, 220, 240, 255, 240, 220, 200, 180, 160,
                                       140, 120, 100, 100, 120, 140};
    EXPECT_EQ(got, expected);
}

namespace {

QColor colourOf(const QLabel* l)
{
    return l->palette().color(QPalette::WindowText);
}

class HallOfFameTest : public ::testing::Test {
protected:
    HallOfFameTest()
    {
        title.move(150, 90);
        rec.placing = [this] { return &title; };
        ScoreTable t = scores::defaultScoreTable();
        t.RankScore[10] = 0;
        t.RankName[10] = QStringLiteral("          ");
        EXPECT_TRUE(scores::writeScoreTable(env.file(scores::ScoreFileName), t));
    }
    TestEnv env;
    ScreenRecorder rec;
    QWidget title;
};

} // namespace

TEST_F(HallOfFameTest, rowsShowTheFileAtTheTitlesPlace)
{
    HallOfFame score;
    score.load();
    score.show();
    EXPECT_EQ(score.pos(), QPoint(150, 90));
    EXPECT_EQ(score.windowTitle(), QStringLiteral("栄誉の殿堂"));
    EXPECT_EQ(score.scoreCell(1)->text(), QStringLiteral("50000"));
    EXPECT_EQ(score.nameCell(5)->text(), QStringLiteral("ｻﾞ･ｷｬｯｽﾙ  "));
    EXPECT_EQ(score.dateCell(7)->text(), QStringLiteral("97/12/01"));
    EXPECT_EQ(score.scoreCell(10)->text(), QStringLiteral("0"));
    EXPECT_EQ(score.nameCell(10)->text().trimmed(), QString());
    EXPECT_EQ(score.rankCell(10)->geometry(), QRect(128, 80 + 24 * 9, 33, 25));
    EXPECT_EQ(score.scoreCell(1)->geometry(), QRect(168, 80, 97, 25));
    score.close();
}

TEST_F(HallOfFameTest, namesAreCentredByTheirLettersAndHalfWidthKanaDrawnBold)
{
    // Names are stored padded with spaces; the padding neither shrinks nor shifts them. Names in
    // half-width katakana, thin in the brush font, are drawn bold and no smaller than the others.
    const struct {
        const char* name;
        bool kana;
    } names[] = {{"ｻﾞ･ｷｬｯｽﾙ", true}, {"ﾃﾗ4001", true}, {"KURONEMU", false}, {"ｱｲｳｴｵｶｷｸｹｺ", true}, {"AB", false}};
    ScoreTable t = scores::defaultScoreTable();
    for (int r = 0; r < 5; ++r)
        t.RankName[r + 1] = QString::fromUtf8(names[r].name);
    ASSERT_TRUE(scores::writeScoreTable(env.file(scores::ScoreFileName), t));
    HallOfFame score;
    score.load();
    const int plainSize = score.nameCell(3)->font().pixelSize();
    for (int r = 0; r < 5; ++r) {
        const QLabel* cell = score.nameCell(r + 1);
        SCOPED_TRACE(names[r].name);
        const QString ink = cell->text().trimmed();
        ASSERT_EQ(ink, QString::fromUtf8(names[r].name));
        const int inkWidth = QFontMetrics(cell->font()).horizontalAdvance(ink);
        EXPECT_EQ(cell->font().bold(), names[r].kana);
        EXPECT_LE(inkWidth, cell->width());
        EXPECT_NEAR(2 * cell->indent() + inkWidth, cell->width(), 1) << "centred by its letters";
        if (names[r].kana && inkWidth < cell->width() - 8) { // not one shrunk to fit
            EXPECT_GE(cell->font().pixelSize(), plainSize);
        }
    }
    EXPECT_EQ(score.nameCell(3)->font().pixelSize(), platform::makeFont(platform::font::Brush, 15.75).pixelSize())
        << "a padded name keeps the row's size";
    score.close();
}

TEST_F(HallOfFameTest, withoutANewEntryOnlyHitAnyKeyBlinks)
{
    HallOfFame score;
    score.load();
    score.show();
    std::vector<bool> shown;
    for (int s = 0; s < 4; ++s) {
        env.clock.advance(1000);
        shown.push_back(score.anyKeyLabel()->isVisible());
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true}));
    for (int r = 1; r <= 10; ++r)
        EXPECT_EQ(colourOf(score.scoreCell(r)), QColor(Qt::white)) << r;
    score.close();
}

// The program keeps one hall of fame window: the row pulses for the entry it was opened with, and the
// next opening from the title's menu pulses none.
TEST_F(HallOfFameTest, theNewRowPulsesInCyanOnlyForTheOpeningAfterItsEntry)
{
    HallOfFame score;
    scores::Pulse expected; // the pulse goes on from one showing to the next
    for (int16_t rank : {1, 10}) {
        score.load(rank);
        score.show();
        for (int tick = 0; tick < 30; ++tick) {
            env.clock.advance(100);
            const int v = expected.next();
            for (QLabel* cell : {score.rankCell(rank), score.scoreCell(rank), score.nameCell(rank), score.dateCell(rank)})
                ASSERT_EQ(colourOf(cell), QColor(0, v, v)) << tick;
        }
        const int other = rank == 1 ? 2 : 9;
        EXPECT_EQ(colourOf(score.scoreCell(other)), QColor(Qt::white));
        QTest::keyClick(&score, Qt::Key_Space);
    }
    score.load();
    score.show();
    env.clock.advance(3000);
    for (int r = 1; r <= 10; ++r)
        EXPECT_EQ(colourOf(score.scoreCell(r)), QColor(Qt::white)) << r;
    score.close();
}

TEST_F(HallOfFameTest, anyKeyEvenShiftOrCtrlAloneGoesBackToTheTitle)
{
    for (Qt::Key k : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_X}) {
        rec.calls.clear();
        HallOfFame score;
        score.load(4);
        score.show();
        QTest::keyClick(&score, k);
        EXPECT_FALSE(score.isVisible());
        EXPECT_EQ(rec.calls, (QStringList{QStringLiteral("titleForPlacing"), QStringLiteral("showTitle")}));
        // The timers stop with the window.
        env.clock.advance(5000);
        EXPECT_EQ(rec.calls.size(), 2);
    }
}

// From the title's menu the title is closed, so the close box ends the program with this window; after a
// ranking entry the title waits hidden and is shown rather than left as the only, invisible window.
TEST_F(HallOfFameTest, closingFromTheTitleBarShowsTheTitleOnlyAfterAnEntry)
{
    const struct {
        const char* opened;
        int16_t newRank;
        QStringList calls;
    } cases[] = {
        {"from HIGH SCORE", 0, {QStringLiteral("titleForPlacing")}},
        {"after an entry", 2, {QStringLiteral("titleForPlacing"), QStringLiteral("showTitle")}},
    };
    for (const auto& c : cases) {
        rec.calls.clear();
        HallOfFame score;
        score.load(c.newRank);
        score.show();
        score.close();
        EXPECT_FALSE(score.isVisible()) << c.opened;
        EXPECT_EQ(rec.calls, c.calls) << c.opened;
        env.clock.advance(5000);
        EXPECT_EQ(rec.calls, c.calls) << c.opened << ": the timers stopped with the window";
    }
}
