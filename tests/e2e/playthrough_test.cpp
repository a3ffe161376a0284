// SPDX-License-Identifier: GPL-3.0-or-later
// The first shipped stage played to its clear by a bot at the keyboard, in God mode: a normal game, then
// a reverse-mode game in the same window, as the program keeps it.
#include "gamefixture.h"

#include <QLabel>

using namespace e2e;

namespace {

TEST_F(GameTest, aBotPlaysTheFirstShippedStageToItsClearAndTheSecondStageStarts)
{
    for (bool reverse : {false, true}) {
        SCOPED_TRACE(reverse ? "reverse" : "normal");
        const QString pre = reverse ? QStringLiteral("STAGE 裏-") : QStringLiteral("STAGE ");
        env.sound.played.clear();
        open(1, reverse);
        ASSERT_TRUE(runUntilPlaying());
        EXPECT_EQ(messages(), QStringList{pre + QStringLiteral("1  START !!")});
        EXPECT_EQ(w->stageLabel->text(), reverse ? QStringLiteral("裏-1") : QStringLiteral("1"));
        EXPECT_EQ(w->titleLabel->text(), reverse ? QStringLiteral("裏ｸﾛ") : QStringLiteral("ｸﾛﾈﾑ"));
        EXPECT_EQ(s().Score, 0);
        EXPECT_EQ(s().Rest, 5);
        const int target = s().KillTarget, slotCount = s().LastEnemy + 1;
        ASSERT_GT(target, 0);
        godModeOn();

        Bot bot(*w);
        const qint64 began = env.clock.now();
        ASSERT_TRUE(env.clock.runUntil([&] { return s().Stage == 2 && w->playing(); }, 10 * 60 * 1000))
            << "killed " << bot.mostKilled << " of " << target << " with " << bot.bursts << " bursts";

        EXPECT_EQ(messages(), (QStringList{pre + QStringLiteral("1  START !!"), pre + QStringLiteral("1  CLEAR !!"),
                                           pre + QStringLiteral("2  START !!")}));
        EXPECT_EQ(w->stageLabel->text(), reverse ? QStringLiteral("裏-2") : QStringLiteral("2"));
        EXPECT_GE(bot.mostKilled, 1);
        // The debug read-out keeps what the clearing blast counted: the stage's target reached.
        const QStringList killed = w->debug.killedLabel->text().split(QStringLiteral(" / "));
        ASSERT_EQ(killed.size(), 2) << w->debug.killedLabel->text().toStdString();
        EXPECT_GE(killed[0].toInt(), target);
        EXPECT_EQ(killed[1].toInt(), slotCount);
        EXPECT_GT(s().Score, 0);
        EXPECT_EQ(w->scoreReadout->text(), QString::number(s().Score));
        EXPECT_EQ(s().Rest, 5) << "God mode kept every life";
        EXPECT_TRUE(s().GodMode) << "God mode lasts across stages";
        for (const char* name : {"show.wav", "beep0.wav", "scream.wav", "load.wav"})
            EXPECT_TRUE(env.sound.played.contains(QString::fromLatin1(name))) << name;
        EXPECT_EQ(titles + endings + int(rankings.size()), 0);
        RecordProperty(reverse ? "reverseVirtualSeconds" : "virtualSeconds", int((env.clock.now() - began) / 1000));
        RecordProperty(reverse ? "reverseBursts" : "bursts", bot.bursts);
        w->close();
    }
}

} // namespace

namespace {

// Three stages in a row played by the bot, the state looked at all the way.
TEST_F(GameTest, theBotClearsThreeStagesInARowAndThePlayStateStaysSound)
{
    open(1);
    ASSERT_TRUE(runUntilPlaying());
    godModeOn();
    watchState();
    Bot bot(*w);
    ASSERT_TRUE(env.clock.runUntil([&] { return s().Stage == 4 && w->playing(); }, 20 * 60 * 1000))
        << "stage " << s().Stage << ", killed " << s().Killed << " of " << s().KillTarget;
    EXPECT_EQ(brokenRules, 0) << firstBrokenRule;
    QStringList expected;
    for (int stage = 1; stage <= 3; ++stage)
        expected << QStringLiteral("STAGE %1  START !!").arg(stage) << QStringLiteral("STAGE %1  CLEAR !!").arg(stage);
    expected << QStringLiteral("STAGE 4  START !!");
    EXPECT_EQ(messages(), expected);
    RecordProperty("threeStagesVirtualSeconds", int(env.clock.now() / 1000));
}

// Without God mode the bot's habit of bursting the fire on its own cell kills it each time it hits: the
// game ends in deaths alone, and the ranking entry gets the score the blasts made.
TEST_F(GameTest, theBotWithoutGodModeDiesByItsOwnBlastsUntilTheGameIsOver)
{
    open(1);
    ASSERT_TRUE(runUntilPlaying());
    watchState();
    Bot bot(*w);
    ASSERT_TRUE(env.clock.runUntil([&] { return !rankings.empty(); }, 20 * 60 * 1000));
    EXPECT_EQ(brokenRules, 0) << firstBrokenRule;
    EXPECT_EQ(messages().count(QStringLiteral("YOU ARE DEAD !!")), 6);
    EXPECT_EQ(messages().count(QStringLiteral("STAGE 1 RESTART !!")) + messages().count(QStringLiteral("STAGE 2 RESTART !!")), 5);
    EXPECT_EQ(messages().back(), QStringLiteral("GAME OVER !!"));
    EXPECT_EQ(rankings, std::vector<int32_t>{s().Score});
    EXPECT_GT(s().Score, 0);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(anyTimerRunning());
}

} // namespace
