// The first shipped stage played to its clear by a bot at the keyboard, in God mode.
#include "gamefixture.h"

#include <QLabel>

using namespace e2e;

namespace {

TEST_F(GameTest, aBotPlaysTheFirstShippedStageToItsClearAndTheSecondStageStarts)
{
    open(1);
    ASSERT_TRUE(runUntilPlaying());
    EXPECT_EQ(messages(), QStringList{QStringLiteral("STAGE 1  START !!")});
    EXPECT_EQ(w->lbstage->text(), QStringLiteral("1"));
    const int target = s().KillTarget, slotCount = s().LastEnemy + 1;
    ASSERT_GT(target, 0);
    godModeOn();

    Bot bot(*w);
    const qint64 began = env.clock.now();
    ASSERT_TRUE(env.clock.runUntil([&] { return s().Stage == 2 && w->playing(); }, 10 * 60 * 1000))
        << "killed " << bot.mostKilled << " of " << target << " with " << bot.bursts << " bursts";

    EXPECT_EQ(messages(), (QStringList{QStringLiteral("STAGE 1  START !!"), QStringLiteral("STAGE 1  CLEAR !!"),
                                       QStringLiteral("STAGE 2  START !!")}));
    EXPECT_EQ(w->lbstage->text(), QStringLiteral("2"));
    EXPECT_GE(bot.mostKilled, 1);
    // The debug read-out keeps what the clearing blast counted: the stage's target reached.
    const QStringList killed = w->debug.LbKilled->text().split(QStringLiteral(" / "));
    ASSERT_EQ(killed.size(), 2) << w->debug.LbKilled->text().toStdString();
    EXPECT_GE(killed[0].toInt(), target);
    EXPECT_EQ(killed[1].toInt(), slotCount);
    EXPECT_GT(s().Score, 0);
    EXPECT_EQ(w->LbScore->text(), QString::number(s().Score));
    EXPECT_EQ(s().Rest, 5) << "God mode kept every life";
    EXPECT_TRUE(s().GodMode) << "God mode lasts across stages";
    for (const char* name : {"show.wav", "beep0.wav", "scream.wav", "load.wav"})
        EXPECT_TRUE(env.sound.played.contains(QString::fromLatin1(name))) << name;
    EXPECT_EQ(titles + endings + int(rankings.size()), 0);
    RecordProperty("virtualSeconds", int((env.clock.now() - began) / 1000));
    RecordProperty("bursts", bot.bursts);
}

} // namespace
