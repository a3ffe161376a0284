// SPDX-License-Identifier: GPL-3.0-or-later
// The play screen window: its layout, the opening of a stage with its fade-in, the tick's read-outs and
// the keys as the window receives them.
#include "playscreen.h"

#include "platform/desktop/gauge.h"
#include "platform/desktop/surfacewidget.h"
#include "platform/desktop/ui.h"
#include "transitions/crosshatch.h"

#include <QTest>

using namespace playtest;

namespace {

// Only the colour bits are compared, so alpha is ignored. A surface with no pixels counts as
// black.
bool allBlack(const platform::Surface& p)
{
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            if ((p.pixel(x, y) & 0xffffffu) != 0)
                return false;
    return true;
}

// One snapshot per screen refresh. recordFrames fills pm with a copy of the screen and pm2 with a
// copy of the background, next to the fade mode and centre text of that moment.
struct Frame {
    QImage pm, pm2;
    int16_t fadeMode;
    QString center;
};

class PlayScreen : public PlayScreenTest {
protected:
    std::vector<Frame> frames;
    std::function<void(const Frame&)> onFrame;
    // w only exists after open(), so this must be called after it. Setting the listener replaces
    // any earlier one. The images are copied so that later drawing cannot change frames already
    // kept.
    void recordFrames()
    {
        w->screen.setRefreshListener([this] {
            frames.push_back({w->screen.image().copy(), w->background.image().copy(), s().FadeMode, center()});
            // The hook runs after the push, so it sees the newest frame. This lets a test act in
            // the middle of a fade.
            if (onFrame)
                onFrame(frames.back());
        });
    }
    // Keeps the frames of one fade mode in refresh order. The tests here use mode 1 for the
    // stage's fade-in and mode 2 for the fade-out of a clear.
    std::vector<Frame> fadeFrames(int16_t mode) const
    {
        std::vector<Frame> out;
        for (const Frame& f : frames)
            if (f.fadeMode == mode)
                out.push_back(f);
        return out;
    }
};

TEST_F(PlayScreen, isLaidOutAsTheGameWasDrawn)
{
    saveStages({1});
    open(1);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ruzoクロネム"));
    // The window size is given in twips and converted with the same helper the window uses.
    EXPECT_EQ(w->size(), platform::clientSizeFromTwips(9270, 6255));
    EXPECT_FALSE(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(w->screenView->geometry(), QRect(8, 8, 481, 369));
    EXPECT_EQ(w->screenView->cursor().shape(), Qt::ForbiddenCursor);
    EXPECT_EQ(w->centerMessage->parentWidget(), w->screenView);
    EXPECT_EQ(w->centerMessage->geometry(), QRect(0, 144, 481, 25));
    EXPECT_EQ(w->loadGauge->geometry(), QRect(168, 192, 137, 18));
    EXPECT_TRUE(w->loadGauge->isHidden());
    EXPECT_EQ(w->heroBesideLivesView->geometry(), QRect(512, 256, 31, 31));
    // Alpha is forced on, so only the colour bits are compared with the test sheet's rest-hero
    // colour at the centre of the 31 x 31 picture.
    EXPECT_EQ(w->heroBesideLives.pixel(15, 15) | 0xff000000u, RestHeroColour);
    EXPECT_EQ(w->livesLabel->text(), QStringLiteral("5"));
    EXPECT_EQ(w->livesLabel->geometry(), QRect(560, 264, 33, 25));
    EXPECT_EQ(w->hiScoreLabel->text(), QStringLiteral("10000"));
    EXPECT_EQ(w->titleLabel->text(), QStringLiteral("ｸﾛﾈﾑ"));
    struct Fixed {
        int index;
        const char* text;
        QRect rect;
    };
    // Each fixed side caption is checked by its index for both its text and its geometry.
    for (const Fixed& f : {Fixed{0, "ruzo", {496, 16, 105, 17}}, Fixed{1, "  STAGE", {496, 88, 105, 17}},
                           Fixed{2, "  SCORE", {496, 192, 105, 17}}, Fixed{3, " Hi-SCORE", {496, 144, 105, 17}},
                           Fixed{4, "x", {544, 272, 17, 17}}}) {
        EXPECT_EQ(w->sideCaptions[f.index]->text(), QString::fromUtf8(f.text));
        EXPECT_EQ(w->sideCaptions[f.index]->geometry(), f.rect);
    }
    EXPECT_EQ(w->centerMessage->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    EXPECT_FALSE(w->playing());
}

TEST_F(PlayScreen, opensTheStageWithAFadeInFromBlackToTheBackground)
{
    saveStages({1});
    open(1);
    recordFrames();
    runUntilPlaying();

    const std::vector<Frame> fade = fadeFrames(1);
    // The first fade frame has a black screen while the background is already drawn. Frames 8 and
    // 9 show that the screen only matches the background from the tenth frame on.
    ASSERT_EQ(fade.size(), 11u); // ten patterns and the stopping tick
    EXPECT_TRUE(allBlack(platform::Surface(fade.front().pm)));
    EXPECT_FALSE(allBlack(platform::Surface(fade.front().pm2)));
    EXPECT_NE(fade[8].pm, fade[8].pm2);
    EXPECT_EQ(fade[9].pm, fade[9].pm2);
    EXPECT_EQ(fade[10].pm, fade[10].pm2);
    for (const Frame& f : fade)
        EXPECT_EQ(f.center, QStringLiteral("STAGE 1  START !!"));
    // The hero at rest comes in with the field, then leaves the background.
    EXPECT_EQ(fade.back().pm.pixel(16 * 10 + 15, 16 * 10 + 15) | 0xff000000u, HeroColour);
    EXPECT_NE(w->background.pixel(16 * 10 + 15, 16 * 10 + 15) | 0xff000000u, HeroColour);

    EXPECT_TRUE(w->centerMessage->isHidden());
    EXPECT_TRUE(w->loadGauge->isHidden());
    EXPECT_EQ(w->loadGauge->floodPercent(), 100);
    EXPECT_EQ(w->tickTimer.interval(), 70);
    // Play begins exactly 1 ms plus the 1100 ms of fade after opening, so runUntilPlaying stopped
    // on the first playing tick.
    EXPECT_EQ(env.clock.now(), 1 + 1100);
    // That is 30 loading sounds, one for each of the 30 columns that MapInit reports while it
    // draws the field.
    EXPECT_EQ(env.sound.played, QStringList(30, QStringLiteral("load.wav")));
    EXPECT_EQ(w->debug.graveCountButton->caption(), QStringLiteral("墓： 1個"));
    EXPECT_EQ(w->stageLabel->text(), QStringLiteral("1"));
    EXPECT_EQ(w->scoreReadout->caption(), QStringLiteral("0"));
    EXPECT_EQ(s().HeroX, 10);
    EXPECT_EQ(s().FireOldY, 10);
    // The roster {2, 0, 0, 0, 0, 0, 1} fills slots 0..2, so LastEnemy is 2. The kind-6 slot is
    // left out of KillTarget, as InitData's cases show: {3, …, 2} gives last 4 and target 3.
    EXPECT_EQ(s().LastEnemy, 2);
    EXPECT_EQ(s().KillTarget, 2);
}

TEST_F(PlayScreen, evenStagesUseTheDitherSetAndOddOnesTheStripes)
{
    saveStages({2, 3});
    for (int stage : {2, 3}) {
        open(stage);
        runUntilPlaying();
        transitions::CrossHatch reference;
        // Even stages build pattern set 1 and odd stages set 2. Each of the ten patterns is
        // compared over 32 bytes. close() between stages makes the next open() load again.
        reference.BuildScrns(stage % 2 == 0 ? 1 : 2);
        for (int p = 1; p <= 10; ++p)
            EXPECT_EQ(std::memcmp(w->session().Fader->pattern(p), reference.pattern(p), 32), 0) << stage << " pattern " << p;
        w->close();
    }
}

TEST_F(PlayScreen, reverseModeTurnsTheStageAndMarksEveryCaption)
{
    saveStages({3});
    open(3, true);
    recordFrames();
    runUntilPlaying();
    EXPECT_EQ(w->titleLabel->text(), QStringLiteral("裏ｸﾛ"));
    EXPECT_EQ(w->stageLabel->text(), QStringLiteral("裏-3"));
    EXPECT_EQ(fadeFrames(1).front().center, QStringLiteral("STAGE 裏-3  START !!"));
    // In reverse mode a 2 x 2 block at (x, y) turns to (28 − x, 21 − y). So the start (10, 10)
    // becomes (18, 11) and the grave (4, 8) becomes (24, 13).
    EXPECT_EQ(s().HeroX, 28 - 10);
    EXPECT_EQ(s().HeroY, 21 - 10);
    EXPECT_EQ(s().field.Graves[1].x, 28 - 4);
    EXPECT_EQ(s().field.Graves[1].y, 21 - 8);
    EXPECT_EQ(s().Enemies[0].Speed, 4); // a kind-0 enemy steps every fourth tick instead of the fifth
}

TEST_F(PlayScreen, eachTickShowsOneFrameAndTheReadOuts)
{
    saveStages({1});
    open(1);
    runUntilPlaying();
    const int before = w->screen.refreshCount();
    const int16_t count = s().TickCount;
    s().HeroDx = 1;
    // 350 ms is five 70 ms ticks, so there are five refreshes. TickCount wraps at 60, and the hero
    // moves from column 10 to column 15.
    env.clock.advance(70 * 5);
    EXPECT_EQ(w->screen.refreshCount(), before + 5);
    EXPECT_EQ(s().TickCount, (count + 5) % 60);
    EXPECT_EQ(w->debug.heroCellLabel->text(), QStringLiteral("15,10"));
    EXPECT_EQ(w->debug.yokaiOutLabel->text(), QStringLiteral("0(0 %)"));
}

TEST_F(PlayScreen, keysReachTheHeroThroughTheWindow)
{
    saveStages({1});
    open(1);
    runUntilPlaying();
    QTest::keyPress(w.get(), Qt::Key_Right);
    // The label shows the key's numeric code, not Qt's key value.
    EXPECT_EQ(w->debug.lastKeyLabel->text(), QStringLiteral("39"));
    QTest::keyPress(w.get(), Qt::Key_Up);
    EXPECT_EQ(s().HeroDy, -1);
    QTest::keyRelease(w.get(), Qt::Key_Up);
    // Releasing Up leaves the held Right in force. Three ticks then move the hero from 10 to 13.
    EXPECT_EQ(s().HeroDx, 1);
    env.clock.advance(70 * 3);
    EXPECT_EQ(s().HeroX, 13);
    EXPECT_EQ(s().HeroDir, 1);
    QTest::keyRelease(w.get(), Qt::Key_Right);
    env.clock.advance(70 * 3);
    EXPECT_EQ(s().HeroX, 13);
    // Ctrl+Shift+G toggles God mode. keyDownCode(71, 3) in the next test sends the same
    // combination as a code with modifier flags.
    QTest::keyPress(w.get(), Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(s().GodMode);
}

TEST_F(PlayScreen, ignoresKeyPressesWhileTheCentreMessageShowsButNotReleases)
{
    saveStages({1});
    open(1);
    recordFrames();
    s().HeldUp = 1;
    s().HeroDy = -1;
    bool pressed = false;
    // This acts once, on the first fade-in frame, while the centre message is showing. It sends a
    // Right press, a Ctrl+Shift+G press and an Up release.
    onFrame = [&](const Frame& f) {
        if (f.fadeMode != 1 || pressed)
            return;
        pressed = true;
        w->keyDownCode(39, 0);
        w->keyDownCode(71, 3);
        w->keyUpCode(38, 0);
    };
    runUntilPlaying();
    ASSERT_TRUE(pressed);
    // The label keeps its initial text because no press got through. The release still cleared the
    // HeldUp and HeroDy values that were preset before opening.
    EXPECT_EQ(w->debug.lastKeyLabel->text(), QStringLiteral("lbKey"));
    EXPECT_EQ(s().HeldRight, 0);
    EXPECT_EQ(s().HeldUp, 0);
    EXPECT_EQ(s().HeroDx, 0);
    EXPECT_EQ(s().HeroDy, 0);
    EXPECT_FALSE(s().GodMode);
}

TEST_F(PlayScreen, spaceLaunchesAndBurstsTheSpiritFireAndABurstAtTheTargetStartsTheClear)
{
    saveStages({1});
    open(1);
    runUntilPlaying();
    s().GodMode = true; // the blast at the hero's feet would kill him
    env.sound.played.clear();
    // Key code 32 launches the spirit fire. Setting Killed to KillTarget before the second key
    // code (96) bursts it makes the burst reach the target, so the clear timer must start.
    w->keyDownCode(32, 0);
    EXPECT_TRUE(s().FireOn);
    env.clock.advance(70);
    s().Killed = s().KillTarget;
    w->keyDownCode(96, 0);
    EXPECT_FALSE(s().FireOn);
    ASSERT_TRUE(env.clock.runUntil([&] { return w->clearTimer.enabled(); }, 1000)) << "the burst ends in a clear";
    EXPECT_EQ(env.sound.played, (QStringList{QStringLiteral("show.wav"), QStringLiteral("beep0.wav")}));
    EXPECT_EQ(s().Killed, 0);
}

TEST_F(PlayScreen, anEnemyTouchingTheHeroEndsTheTickBeforeTheEnemiesMove)
{
    saveStages({1});
    open(1);
    runUntilPlaying();
    // A walking enemy (State 10) placed in the cell right of the hero, with speed 1 and direction
    // 4, so it would step on this very tick.
    game::Enemy& e = s().Enemies[0];
    e.State = 10;
    e.Kind = 0;
    e.Speed = 1;
    e.Dir = 4;
    e.X = e.OldX = int16_t(s().HeroX + 1);
    e.Y = e.OldY = s().HeroY;
    w->debug.yokaiOutLabel->setText(QStringLiteral("before"));
    env.clock.advance(70);
    EXPECT_EQ(s().HeroDead, 1);
    EXPECT_FALSE(w->playing());
    EXPECT_TRUE(w->deathTimer.enabled());
    EXPECT_EQ(e.X, s().HeroX + 1);
    // Both read-outs keep their old text, which shows that the tick stopped at the touch, before
    // the enemies moved and before the labels were updated.
    EXPECT_EQ(w->debug.yokaiOutLabel->text(), QStringLiteral("before"));
    EXPECT_EQ(w->debug.heroCellLabel->text(), QStringLiteral("10,10"));
}

TEST_F(PlayScreen, killLabelTakesEveryWalkingEnemyButTheGuardian)
{
    saveStages({1});
    open(1);
    runUntilPlaying();
    s().GodMode = true;
    // Three walking enemies at columns 20, 22 and 24 of path row 10. Slot 2 holds the roster's
    // kind-6 enemy, which must stay walking.
    for (int i = 0; i < 3; ++i) {
        game::Enemy& e = s().Enemies[i];
        e.State = 10;
        e.X = e.OldX = int16_t(20 + 2 * i);
        e.Y = e.OldY = 10;
    }
    s().OnField = 3;
    s().Killed = 0;
    QTest::mouseClick(w->debug.killAllButton, Qt::LeftButton);
    EXPECT_EQ(s().Enemies[0].State, 20);
    EXPECT_EQ(s().Enemies[1].State, 21);
    EXPECT_EQ(s().Enemies[2].State, 10); // kind 6
    // Two kills move OnField from 3 to 1.
    EXPECT_EQ(s().Killed, 2);
    EXPECT_EQ(s().OnField, 1);
}

} // namespace
