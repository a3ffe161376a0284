// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/wasdkeys.h"
#include "frontend/stagechoice.h"
#include "frontend/helpwindow.h"
#include "frontend/stagedialog.h"
#include "tests/support/testenv.h"

#include "common/programvalues.h"
#include "platform/media/bindings.h"
#include "platform/media/keys.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using frontend::stepStageChoice;
namespace key = platform::key;

TEST(StageChoice, movesWithinItsBoundsOnly)
{
    // One row: the number shown before the key, the key code, the inclusive bounds and the number
    // expected after the step.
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
    // The message names the starting number and key code, so a failing row can be found in the
    // table.
    for (const Case& c : cases)
        EXPECT_EQ(stepStageChoice(c.shown, c.code, c.low, c.high), c.expected) << c.shown << " key " << c.code;
}

namespace {
class StageDialogTest : public ::testing::Test {
protected:
    // Declared before title, so it is built first and destroyed last, after the parent widget.
    TestEnv env;
    // Parent for the dialogs; the placement test gives it a geometry to centre against.
    QWidget title;
};
} // namespace

TEST_F(StageDialogTest, continueDialogOffersOneToTheLimit)
{
    // Set before load, which reads it to build the range label "/1".
    programValues().ContinueLimit = 1;
    ContinueDialog d(&title);
    d.load();
    // Until a confirming key, the dialog reports 0, meaning no stage chosen.
    EXPECT_EQ(d.chosenStage(), 0);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Continue"));
    EXPECT_EQ(d.numberLabel()->text(), QStringLiteral("1 "));
    EXPECT_EQ(d.rangeLabel()->text(), QStringLiteral("/1"));
    // Both the arrow and keypad 6 step right, but the upper bound of 1 keeps the number at 1.
    QTest::keyClick(&d, Qt::Key_Right);
    QTest::keyClick(&d, Qt::Key_6, Qt::KeypadModifier);
    EXPECT_EQ(d.numberLabel()->text(), QStringLiteral("1 "));
    // Space confirms the shown number, so chosenStage becomes the 1 on screen.
    QTest::keyClick(&d, Qt::Key_Space);
    EXPECT_EQ(d.chosenStage(), 1);

    // After a game over on an edit stage the limit may pass 25. A new showing forgets the last choice.
    programValues().ContinueLimit = 40;
    d.load();
    EXPECT_EQ(d.chosenStage(), 0);
    EXPECT_EQ(d.rangeLabel()->text(), QStringLiteral("/40"));
    // Forty-five steps from 1 would pass 40, so the number ends at the limit.
    for (int i = 0; i < 45; ++i)
        QTest::keyClick(&d, Qt::Key_Right);
    EXPECT_EQ(d.numberLabel()->text(), QStringLiteral("40 "));
}

TEST_F(StageDialogTest, editPlayDialogOffersTheEditStages)
{
    EditStageDialog d(&title);
    d.load();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("エディット面をプレイ"));
    EXPECT_EQ(d.numberLabel()->text(), QStringLiteral("26 "));
    EXPECT_EQ(d.rangeLabel()->text(), QStringLiteral("/(26-100)"));
    // Left at the lower bound and the main keyboard's 4 and 6 all leave 26 shown.
    QTest::keyClick(&d, Qt::Key_Left);
    QTest::keyClick(&d, Qt::Key_4);
    QTest::keyClick(&d, Qt::Key_6);
    EXPECT_EQ(d.numberLabel()->text(), QStringLiteral("26 "));
    // Keypad 6 then Right step twice: 26, 27, 28.
    QTest::keyClick(&d, Qt::Key_6, Qt::KeypadModifier);
    QTest::keyClick(&d, Qt::Key_Right);
    EXPECT_EQ(d.numberLabel()->text(), QStringLiteral("28 "));
    // Escape cancels, so chosenStage stays 0 even though 28 was shown.
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_EQ(d.chosenStage(), 0);
}

TEST_F(StageDialogTest, closeBoxLeavesNoStageAndANewShowingStartsAgain)
{
    programValues().ContinueLimit = 9;
    ContinueDialog d(&title);
    d.load();
    d.show();
    // Moves to 2, so the return to 1 after the next load can be seen.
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
    ContinueDialog d(&title);
    d.load();
    const QRect t = title.frameGeometry();
    // The dialog's centre comes from its position and its size enlarged by 6 and 22 before
    // halving; EXPECT_NEAR allows one pixel for the integer halvings.
    const QPoint centre(d.x() + (d.width() + 6) / 2, d.y() + (d.height() + 22) / 2);
    EXPECT_NEAR(centre.x(), t.left() + t.width() / 2, 1);
    EXPECT_NEAR(centre.y(), t.top() + t.height() / 2, 1);
}

// The hints name the player's keys; with the usual ones they are the game's own text, byte for byte.
TEST_F(StageDialogTest, hintsNameTheKeysBoundNow)
{
    using platform::Action;
    using platform::PhysicalKey;
    // Gathers the FirstHint and SecondHint texts as a pair, so both are checked in one
    // expectation.
    const auto hints = [&](const QWidget& d) {
        return std::make_pair(d.findChild<QLabel*>(QStringLiteral("FirstHint"))->text(),
                              d.findChild<QLabel*>(QStringLiteral("SecondHint"))->text());
    };
    {
        ContinueDialog usual(&title);
        EXPECT_EQ(hints(usual), std::make_pair(QStringLiteral("　「４」、「６」でスタートステージを選んで"),
                                               QStringLiteral("スペースキーを押して下さい。")));
        EditStageDialog edit(&title);
        EXPECT_EQ(hints(edit).first, QStringLiteral("　「４」、「６」でプレイするステージを選んで"));
    }
    // Starts from the defaults and rebinds only Left, Right and Fire, each to one key with an
    // empty second slot.
    platform::KeyBindings wasd = platform::KeyBindings::defaults();
    wasd.of(Action::Left) = {PhysicalKey{Qt::Key_A}, {}};
    wasd.of(Action::Right) = {PhysicalKey{Qt::Key_D}, {}};
    wasd.of(Action::Fire) = {PhysicalKey{Qt::Key_J}, {}};
    // Dialogs built after this call read the new bindings, so their hints name A, D and J.
    platform::setActiveBindings(wasd);
    {
        ContinueDialog mine(&title);
        EXPECT_EQ(hints(mine), std::make_pair(QStringLiteral("　「A」、「D」でスタートステージを選んで"),
                                              QStringLiteral("「J」キーを押して下さい。")));
        EditStageDialog edit(&title);
        EXPECT_EQ(hints(edit).first, QStringLiteral("　「A」、「D」でプレイするステージを選んで"));
    }
    // Moved to other keys but the number pad kept: the usual text still tells the truth.
    wasd.of(Action::Left) = {PhysicalKey{Qt::Key_A}, PhysicalKey{Qt::Key_4, true}};
    wasd.of(Action::Right) = {PhysicalKey{Qt::Key_D}, PhysicalKey{Qt::Key_6, true}};
    platform::setActiveBindings(wasd);
    {
        ContinueDialog kept(&title);
        EXPECT_EQ(hints(kept).first, QStringLiteral("　「４」、「６」でスタートステージを選んで"));
    }
    // Restores the defaults so later tests in the same process see the usual keys.
    platform::setActiveBindings(platform::KeyBindings::defaults());
}

// The help page names the keys the player moves and fires with; with the usual keys it is the game's own text.
TEST_F(StageDialogTest, helpPageNamesTheKeysBoundNow)
{
    using platform::Action;
    using platform::PhysicalKey;
    // Joins the two paragraphs with a bar, so the whole text is compared as one string.
    const auto paragraphs = [](const QWidget& page) {
        return page.findChild<QLabel*>(QStringLiteral("KeysParagraph"))->text() + QLatin1Char('|') +
               page.findChild<QLabel*>(QStringLiteral("BurstParagraph"))->text();
    };
    {
        HelpWindow usual(&title);
        EXPECT_EQ(paragraphs(usual),
                  QStringLiteral("　テンキーまたはカーソルキーで主人公を操作します。スペースキーを一回押すと、人魂を出すことが"
                                 "できます。人魂はクロネムと同じ方向に、クロネムより早く移動します。|"
                                 "　墓から煙がのぼった後、敵が出現します。スペースキーで人魂を爆発させて全員を倒して下さい。"));
    }
    // The checks below expect wasdAndJ to put movement on W, S, A, D and fire on J.
    platform::setActiveBindings(wasdAndJ());
    {
        HelpWindow mine(&title);
        const QString text = paragraphs(mine);
        EXPECT_TRUE(text.startsWith(QStringLiteral("　「W」「S」「A」「D」キーで主人公を操作します。「J」キーを一回押すと")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("「J」キーで人魂を爆発させて"))) << text.toStdString();
        // Neither paragraph may still name the Space key.
        EXPECT_FALSE(text.contains(QStringLiteral("スペース"))) << text.toStdString();
    }
    // Puts the default bindings back for later tests.
    platform::setActiveBindings(platform::KeyBindings::defaults());
}
