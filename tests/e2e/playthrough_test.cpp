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
        EXPECT_EQ(w->lbstage->text(), reverse ? QStringLiteral("裏-1") : QStringLiteral("1"));
        EXPECT_EQ(w->Label6->text(), reverse ? QStringLiteral("裏ｸﾛ") : QStringLiteral("ｸﾛﾈﾑ"));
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
        EXPECT_EQ(w->lbstage->text(), reverse ? QStringLiteral("裏-2") : QStringLiteral("2"));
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
        RecordProperty(reverse ? "reverseVirtualSeconds" : "virtualSeconds", int((env.clock.now() - began) / 1000));
        RecordProperty(reverse ? "reverseBursts" : "bursts", bot.bursts);
        w->close();
    }
}

} // namespace
