// SPDX-License-Identifier: GPL-3.0-or-later
// The burst as the play screen runs it: each growth and shrink step that changes the screen stays there
// for a display frame while time passes, nothing else moves until the kill pass, and keys, the clear and
// the close box that come during the burst are dealt with when it is over, or stop it.
#include "playscreen.h"

#include "game/rules.h"

#include <QCoreApplication>
#include <QKeyEvent>

using namespace playtest;

namespace {

struct BurstFrame {
    qint64 at;
    QImage pm;
    int16_t tickCount, enemyState, fadeMode;
};

class Burst : public PlayScreenTest {
protected:
    std::vector<BurstFrame> frames;
    std::function<void(size_t frame)> onFrame; // after the frame is recorded

    // A stage in play, the hero out of the blast's reach and one walker in it, the fire at (20, 10).
    void SetUp() override
    {
        PlayScreenTest::SetUp();
        saveStages({1});
        open(1);
        runUntilPlaying();
        placeWalkerAndFire();
        s().Power = 3;
        s().KillTarget = 100;
        env.sound.played.clear();
        w->screen.setRefreshListener([this] {
            frames.push_back({env.clock.now(), w->screen.image().copy(), s().TickCount, s().Enemies[0].State,
                              s().FadeMode});
            if (onFrame)
                onFrame(frames.size() - 1);
        });
    }

    void placeWalkerAndFire()
    {
        game::Enemy& e = s().Enemies[0];
        e.State = 10;
        e.X = e.OldX = 22;
        e.Y = e.OldY = 10;
        e.Dir = 2;
        s().OnField = 1;
        s().FireOn = true;
        s().FireX = s().FireOldX = 20;
        s().FireY = s().FireOldY = 10;
    }

    // True when the 32 x 32 centre of the blast differs from the background.
    bool crossShows(const BurstFrame& f) const
    {
        const QRect centre(16 * 20, 16 * 10, 32, 32);
        return f.pm.copy(centre) != w->background.image().copy(centre);
    }

    void postKey(QEvent::Type type, Qt::Key key)
    {
        QCoreApplication::postEvent(w.get(), new QKeyEvent(type, key, Qt::NoModifier));
    }

    static constexpr size_t Steps = 6; // growth and shrink of power 3
};

TEST_F(Burst, eachStepStaysOnScreenForAFrameAndNoTickRunsBeforeTheKillPass)
{
    const qint64 start = env.clock.now();
    const int16_t ticks = s().TickCount;
    w->keyDownCode(32, 0);
    EXPECT_EQ(frames.size(), 1u) << "the first step shows at once, the rest as time passes";
    env.clock.advance(qint64(Steps) * BlastStepMs);

    // Three growth steps, three shrink steps, the kill pass, then the tick that fell due meanwhile.
    ASSERT_EQ(frames.size(), Steps + 2);
    for (size_t i = 0; i < Steps; ++i) {
        EXPECT_EQ(frames[i].at, start + qint64(i) * BlastStepMs) << "step " << i;
        EXPECT_EQ(frames[i + 1].at - frames[i].at, BlastStepMs) << "step " << i << " is shown for one frame";
        EXPECT_TRUE(crossShows(frames[i])) << "step " << i;
    }
    for (size_t i = 0; i <= Steps; ++i) {
        EXPECT_EQ(frames[i].tickCount, ticks) << "frame " << i;
        EXPECT_EQ(frames[i].enemyState, i < Steps ? 10 : 20) << "frame " << i;
    }
    EXPECT_FALSE(crossShows(frames[Steps])) << "the kill pass shows the field without the cross";
    // The tick held during the burst runs once it is over, and the next comes a whole period later.
    EXPECT_EQ(frames[Steps + 1].tickCount, (ticks + 1) % 60);
    EXPECT_EQ(frames[Steps + 1].at, frames[Steps].at);
    EXPECT_EQ(env.sound.played.mid(0, 2), (QStringList{QStringLiteral("beep0.wav"), QStringLiteral("scream.wav")}));
    env.clock.advance(69);
    EXPECT_EQ(frames.size(), Steps + 2);
    env.clock.advance(1);
    EXPECT_EQ(frames.size(), Steps + 3);
}

// Only a step that changes the screen is held: a long burst whose arms are walled in shows its few
// steps and lets play go on, instead of standing still for every step of its power.
TEST_F(Burst, onlyTheStepsThatChangeTheScreenAreHeld)
{
    struct Case {
        const char* name;
        int leftWall, rightWall; // grass columns across the corridor, -1 for none
        int16_t power;
        size_t shownSteps; // growth and shrink steps where an arm or the centre changes
    };
    // The corridor is two rows tall, so the down arm always reaches its first piece; the right arm's
    // first piece is the fire's own second column. Walled in at 19 and 22 only the centre and the
    // shrinking of those first pieces show; a wall at 16 lets the left arm grow three pieces.
    const Case cases[] = {
        {"walled in, power 18", 19, 22, 18, 2},
        {"walled in, power 1", 19, 22, 1, 2},
        {"left open three cells, power 18", 16, 22, 18, 6},
        {"left open three cells, power 2", 16, 22, 2, 4},
        {"open corridor, power 3", -1, -1, 3, 6},
    };
    s().GodMode = true; // the cases run on across several ticks of play
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int wall : {c.leftWall, c.rightWall})
            if (wall >= 0)
                for (int y : {10, 11})
                    s().field.set(wall, y, game::tile::Grass);
        placeWalkerAndFire();
        s().Enemies[0].State = 0; // nothing to kill: only the cross shows
        s().OnField = 0;
        s().Power = c.power;
        const QImage before = w->screen.image().copy();
        frames.clear();
        const qint64 start = env.clock.now();
        w->keyDownCode(32, 0);
        env.clock.advance(qint64(c.shownSteps) * BlastStepMs);

        ASSERT_GT(frames.size(), c.shownSteps);
        for (size_t i = 0; i <= c.shownSteps; ++i)
            EXPECT_EQ(frames[i].at, start + qint64(i) * BlastStepMs) << "frame " << i;
        for (size_t i = 0; i < c.shownSteps; ++i)
            EXPECT_NE(frames[i].pm, i == 0 ? before : frames[i - 1].pm) << "held step " << i << " shows a change";
        EXPECT_FALSE(crossShows(frames[c.shownSteps])) << "the kill pass follows the last shown step";
        EXPECT_FALSE(s().FireOn);

        // Back to the open corridor, and a whole tick so the next case starts in play.
        for (int wall : {c.leftWall, c.rightWall})
            if (wall >= 0)
                for (int y : {10, 11})
                    s().field.set(wall, y, game::tile::Path);
        env.clock.advance(200);
        ASSERT_TRUE(w->playing());
    }
}

TEST_F(Burst, keysDuringTheBurstAreKeptAndASecondSpaceLaunchesTheNextFireAfterIt)
{
    w->keyDownCode(38, 0); // Up held when the burst begins
    onFrame = [this](size_t frame) {
        if (frame != 1)
            return;
        // Reach the window through the event loop while the step is held.
        postKey(QEvent::KeyPress, Qt::Key_Right);
        postKey(QEvent::KeyRelease, Qt::Key_Up);
        postKey(QEvent::KeyPress, Qt::Key_Space);
        postKey(QEvent::KeyPress, Qt::Key_Space);
    };
    const int16_t heroX = s().HeroX;
    w->keyDownCode(32, 0);
    env.clock.advance(qint64(Steps) * BlastStepMs);

    EXPECT_EQ(env.sound.played.count(QStringLiteral("beep0.wav")), 1) << "no second burst";
    EXPECT_EQ(frames[Steps].enemyState, 20) << "the first burst ran to its kill pass";
    EXPECT_EQ(s().HeldRight, 1);
    EXPECT_EQ(s().HeldUp, 0);
    EXPECT_EQ(w->debug.lastKeyLabel->text(), QStringLiteral("32"));
    // The space pressed during the burst launched a fire when it ended, before the held tick moved the
    // hero and the fire to the right.
    const qsizetype beep = env.sound.played.indexOf(QStringLiteral("beep0.wav"));
    EXPECT_EQ(env.sound.played.count(QStringLiteral("show.wav")), 1);
    EXPECT_GT(env.sound.played.indexOf(QStringLiteral("show.wav")), beep);
    EXPECT_TRUE(s().FireOn);
    EXPECT_EQ(s().HeroX, heroX + 1);
    EXPECT_EQ(s().FireX, heroX + 1);
}

TEST_F(Burst, aClearFallingDueDuringTheBurstWaitsForTheKillPass)
{
    w->clearStageAtOnce();
    s().GodMode = true; // three seconds of play with risen enemies
    env.clock.advance(3000 - 2 * BlastStepMs);
    placeWalkerAndFire();
    frames.clear();
    w->keyDownCode(32, 0);
    env.clock.advance(qint64(Steps) * BlastStepMs);
    ASSERT_GT(frames.size(), Steps);
    for (size_t i = 0; i <= Steps; ++i)
        EXPECT_EQ(frames[i].fadeMode, 0) << "frame " << i;
    EXPECT_EQ(frames[Steps].enemyState, 20);
    EXPECT_FALSE(w->clearTimer.enabled());
    EXPECT_FALSE(w->playing());
    ASSERT_TRUE(env.clock.runUntil([&] { return center() == QStringLiteral("STAGE 1  CLEAR !!"); }, 2000));
}

TEST_F(Burst, closingTheWindowDuringTheBurstStopsItThere)
{
    const int32_t score = s().Score;
    onFrame = [this](size_t frame) {
        if (frame == 1)
            w->close();
    };
    w->keyDownCode(32, 0);
    env.clock.advance(BlastStepMs);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(frames.size(), 2u) << "no step after the close, no kill pass, no tick";
    EXPECT_EQ(s().Enemies[0].State, 10);
    EXPECT_EQ(s().Score, score);
    EXPECT_EQ(env.sound.played, QStringList{QStringLiteral("beep0.wav")});
    env.clock.advance(5000);
    EXPECT_EQ(frames.size(), 2u);
    EXPECT_FALSE(w->playing());
    EXPECT_EQ(titles + endings + int(rankings.size()), 0);

    // The same window then plays a new game.
    open(1);
    runUntilPlaying();
    EXPECT_TRUE(w->playing());
}

} // namespace
