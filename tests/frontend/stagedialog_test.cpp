// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/stagechoice.h"
#include "frontend/stagedialog.h"
#include "tests/support/testenv.h"

#include "common/programvalues.h"
#include "platform/keys.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using frontend::stepStageChoice;
namespace key = platform::key;

TEST(StageChoice, movesWithinItsBoundsOnly)
{
    struct Case {
        int16_t shown;
        int code;
        int16_t low, high, expected;
    } cases[] = {
        {1, key::Left, 1, 10, 1},     {1, key::Right, 1, 10, 2},  {10, key::Right, 1, 10, 10},
        {5, key::Pad4, 1, 10, 4},     {5, key::Pad6, 1, 10, 6},   {1, key::Right, 1, 1, 1},
        {26, key::Left, 26, 100, 26}, {100, key::Pad6, 26, 100, 100}, {50, 52, 26, 100, 50}, // main "4"
        {50, 54, 26, 100, 50},        {50, key::Up, 26, 100, 50},  {30, key::Right, 1, 30, 30},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stepStageChoice(c.shown, c.code, c.low, c.high), c.expected) << c.shown << " key " << c.code;
}

namespace {
class StageDialogTest : public ::testing::Test {
protected:
    TestEnv env;
    QWidget title;
};
} // namespace

TEST_F(StageDialogTest, continueDialogOffersOneToTheLimit)
{
    programValues().ContinueLimit = 1;
    FrmGetNo d(&title);
    d.load();
    EXPECT_EQ(d.chosenStage(), 0);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Continue"));
    EXPECT_EQ(d.numberLabel()->text(), QStringLiteral("1 "));
    EXPECT_EQ(d.rangeLabel()->text(), QStringLiteral("/1"));
    QTest::keyClick(&d, Qt::Key_Right);
    QTest::keyClick(&d, Qt::Key_6, Qt::KeypadModifier);
    EXPECT_EQ(d.numberLabel()->text(), QStringLiteral("1 "));
    QTest::keyClick(&d, Qt::Key_Space);
    EXPECT_EQ(d.chosenStage(), 1);

    // After a game over on an edit stage the limit may pass 25. A new showing forgets the last choice.
    programValues().ContinueLimit = 40;
    d.load();
    EXPECT_EQ(d.chosenStage(), 0);
    EXPECT_EQ(d.rangeLabel()->text(), QStringLiteral("/40"));
    for (int i = 0; i < 45; ++i)
        QTest::keyClick(&d, Qt::Key_Right);
    EXPECT_EQ(d.numberLabel()->text(), QStringLiteral("40 "));
}

TEST_F(StageDialogTest, editPlayDialogOffersTheEditStages)
{
    FrmEditPlay d(&title);
    d.load();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("エディット面をプレイ"));
    EXPECT_EQ(d.numberLabel()->text(), QStringLiteral("26 "));
    EXPECT_EQ(d.rangeLabel()->text(), QStringLiteral("/(26-100)"));
    QTest::keyClick(&d, Qt::Key_Left);
    QTest::keyClick(&d, Qt::Key_4);
    QTest::keyClick(&d, Qt::Key_6);
    EXPECT_EQ(d.numberLabel()->text(), QStringLiteral("26 "));
    QTest::keyClick(&d, Qt::Key_6, Qt::KeypadModifier);
    QTest::keyClick(&d, Qt::Key_Right);
    EXPECT_EQ(d.numberLabel()->text(), QStringLiteral("28 "));
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_EQ(d.chosenStage(), 0);
}

TEST_F(StageDialogTest, closeBoxLeavesNoStageAndANewShowingStartsAgain)
{
    programValues().ContinueLimit = 9;
    FrmGetNo d(&title);
    d.load();
    d.show();
    QTest::keyClick(&d, Qt::Key_Right);
    d.close();
    EXPECT_EQ(d.chosenStage(), 0);
    d.load();
    EXPECT_EQ(d.shownNumber(), 1);
    EXPECT_EQ(d.numberLabel()->text(), QStringLiteral("1 "));
}

TEST_F(StageDialogTest, placedCentredOverTheTitle)
{
    title.setGeometry(100, 102, 612, 394);
    FrmGetNo d(&title);
    d.load();
    const QRect t = title.frameGeometry();
    const QPoint centre(d.x() + (d.width() + 6) / 2, d.y() + (d.height() + 22) / 2);
    EXPECT_NEAR(centre.x(), t.left() + t.width() / 2, 1);
    EXPECT_NEAR(centre.y(), t.top() + t.height() / 2, 1);
}
