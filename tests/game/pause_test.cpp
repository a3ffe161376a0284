// SPDX-License-Identifier: GPL-3.0-or-later
// The pause of the play screen: which keys pause and resume, when a pause is possible at all, what the
// player sees, held keys across a pause, the window losing focus, and a game paused any number of times
// ending exactly like the same game never paused.
#include "playscreen.h"

#include "game/captions.h"
#include "platform/core/random.h"
#include "platform/desktop/ui.h"

#include <QApplication>
#include <QTest>
#include <memory>
#include <random>

using namespace playtest;

namespace {

class Pause : public PlayScreenTest {
protected:
    void startPlaying(int stage = 7)
    {
        saveStages({stage, stage + 1});
        open(stage);
        runUntilPlaying();
        s().GodMode = true; // the corridor's enemies must not end the stage on their own
    }
    void click(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(w.get(), k, m); }
};

TEST_F(Pause, pOrEscPausesWithAnyShiftStateAndTheSameKeyResumes)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
    };
    const Case cases[] = {{Qt::Key_P, Qt::NoModifier},
                          {Qt::Key_Escape, Qt::NoModifier},
                          {Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier},
                          {Qt::Key_Escape, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier}};
    startPlaying();
    for (const Case& c : cases) {
        // QTest::toString hands over a new[] buffer.
        const std::unique_ptr<char[]> keyName(QTest::toString(c.key));
        SCOPED_TRACE(keyName.get());
        s().HeldRight = 1;
        s().HeroDx = 1;
        env.clock.advance(70);
        const int x = s().HeroX;
        const int16_t count = s().TickCount;
        const bool god = s().GodMode;
        const int16_t info = int16_t(w->heightTwips());

        click(c.key, c.mods);
        EXPECT_TRUE(w->paused());
        EXPECT_FALSE(w->playing());
        EXPECT_EQ(center(), QStringLiteral("PAUSE"));
        env.clock.advance(60000);
        EXPECT_EQ(s().HeroX, x);
        EXPECT_EQ(s().TickCount, count);
        // Ctrl+Shift+P and the like are the pause too, never a switch of the debug panel.
        EXPECT_EQ(s().GodMode, god);
        EXPECT_EQ(w->heightTwips(), info);

        click(c.key, c.mods);
        EXPECT_FALSE(w->paused());
        EXPECT_TRUE(w->playing());
        EXPECT_EQ(center(), QString());
        env.clock.advance(70);
        EXPECT_EQ(s().HeroX, x + 1);
    }
}

TEST_F(Pause, dimsTheFieldWithoutASoundAndShowsItAgainUnchanged)
{
    startPlaying();
    env.clock.advance(70 * 3);
    const QImage before = w->screen.image().copy();
    const int refreshes = w->screen.refreshCount();
    env.sound.played.clear();

    w->keyDownCode(80, 0);
    EXPECT_EQ(w->screen.refreshCount(), refreshes + 1); // the dimmed field is on the screen at once
    const QRgb hero = before.pixel(16 * s().HeroX + 15, 16 * s().HeroY + 15);
    const QRgb dimmed = w->screen.pixel(16 * s().HeroX + 15, 16 * s().HeroY + 15);
    EXPECT_LE(qRed(dimmed), qRed(hero) / 2);
    EXPECT_LE(qGreen(dimmed), qGreen(hero) / 2);
    EXPECT_GT(qRed(dimmed) + qGreen(dimmed), 0); // dimmed, not blacked out
    EXPECT_EQ(w->centerMessage->font(), platform::makeFont(platform::font::Brush, 18));
    // "PAUSE" hides neither the hero nor the middle of the field
    const QRect label = w->centerMessage->geometry();
    EXPECT_FALSE(label.intersects(QRect(16 * s().HeroX, 16 * s().HeroY, 32, 32))) << "over the hero";
    EXPECT_FALSE(label.contains(w->screen.width() / 2, w->screen.height() / 2)) << "over the middle of the field";
    env.clock.advance(10000);
    EXPECT_TRUE(env.sound.played.isEmpty());

    w->keyDownCode(80, 0);
    EXPECT_EQ(w->screen.image(), before);
}

TEST_F(Pause, isOnlyPossibleWhileTheStageIsInPlay)
{
    saveStages({7, 8});
    open(7);
    // Tries the pause every 10 ms out of play, in the fades' waits too, and writes down the message and
    // fade of every moment that paused.
    QStringList pausedAt;
    int tries = 0;
    platform::Timer poll(10, true);
    poll.setHandler([&] {
        if (w->playing() || w->paused() || !w->isVisible())
            return;
        ++tries;
        w->keyDownCode(80, 0);
        if (w->paused())
            pausedAt << center() + QString::number(s().FadeMode);
    });
    runUntilPlaying();
    s().GodMode = true;
    w->killHero(); // dying, the fade-out, waiting, the restart's fade-in
    ASSERT_TRUE(env.clock.runUntil([&] { return w->playing(); }, 10000));
    w->clearStageAtOnce();
    env.clock.advance(3000); // clearing
    EXPECT_FALSE(w->paused());
    w->keyDownCode(80, 0);
    EXPECT_FALSE(w->paused());
    ASSERT_TRUE(env.clock.runUntil([&] { return w->playing(); }, 10000));
    s().Rest = 0;
    w->killHero(); // game over
    env.clock.advance(300 + 1100 + 2000);
    EXPECT_EQ(center(), QStringLiteral("GAME OVER !!"));
    w->keyDownCode(27, 0);
    EXPECT_FALSE(w->paused());
    env.clock.advance(3000);
    EXPECT_EQ(rankings.size(), 1u);
    EXPECT_TRUE(pausedAt.isEmpty());
    EXPECT_GT(tries, 1500); // opening, dying, dead, waiting, clearing, starting, game over
}

TEST_F(Pause, aPendingClearWaitsForThePlayTimeThatWasLeft)
{
    startPlaying();
    w->clearStageAtOnce();
    env.clock.advance(1000);
    w->keyDownCode(27, 0);
    env.clock.advance(20000);
    EXPECT_EQ(s().Stage, 7);
    EXPECT_TRUE(w->clearTimer.enabled());
    w->keyDownCode(27, 0);
    env.clock.advance(1999);
    EXPECT_TRUE(w->playing());
    env.clock.advance(1);
    EXPECT_FALSE(w->playing());
    EXPECT_EQ(center(), QStringLiteral("STAGE 7  CLEAR !!"));
}

TEST_F(Pause, heldDirectionsKeepTheirKeysReleasesCountAndPressesWait)
{
    startPlaying();
    QTest::keyPress(w.get(), Qt::Key_Right);
    env.clock.advance(70);
    click(Qt::Key_P);
    click(Qt::Key_P);
    env.clock.advance(70);
    EXPECT_EQ(s().HeroX, 12) << "a key held through a pause walks on";

    // Up held while Right is: the release of P must not give the walk back to Right.
    QTest::keyPress(w.get(), Qt::Key_Up);
    click(Qt::Key_P);
    click(Qt::Key_P);
    EXPECT_EQ(s().HeroDy, -1);
    EXPECT_EQ(s().HeroDx, 0);
    QTest::keyRelease(w.get(), Qt::Key_Up);

    click(Qt::Key_Escape);
    QTest::keyRelease(w.get(), Qt::Key_Right);
    QTest::keyPress(w.get(), Qt::Key_Left);
    QTest::keyPress(w.get(), Qt::Key_Space);
    click(Qt::Key_Escape);
    EXPECT_EQ(s().HeldRight, 0);
    EXPECT_EQ(s().HeldLeft, 0) << "a press during the pause is ignored, like any while a message shows";
    EXPECT_FALSE(s().FireOn);
    const int x = s().HeroX;
    env.clock.advance(70 * 3);
    EXPECT_EQ(s().HeroX, x);
}

TEST_F(Pause, aWindowThatLosesTheFocusPausesAndStaysPausedWhenItComesBack)
{
    startPlaying();
    w->activateWindow();
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(w->isActiveWindow());
    QTest::keyPress(w.get(), Qt::Key_Right);
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    EXPECT_TRUE(w->paused());
    EXPECT_EQ(s().HeroDx, 0); // its release never reaches us: the hero stands when play goes on
    QApplication::setActiveWindow(w.get());
    env.clock.advance(1000);
    EXPECT_TRUE(w->paused());
    click(Qt::Key_P);
    EXPECT_TRUE(w->playing());

    // Not in play: losing the focus changes nothing.
    w->killHero();
    QApplication::setActiveWindow(&other);
    EXPECT_FALSE(w->paused());
}

TEST_F(Pause, closingWhilePausedLeavesTheNextGameUnpaused)
{
    startPlaying();
    click(Qt::Key_P);
    w->close();
    open(7);
    runUntilPlaying();
    EXPECT_FALSE(w->paused());
    EXPECT_EQ(w->centerMessage->y(), 144) << "the start message stood across the middle of the field again";
    const int16_t count = s().TickCount;
    env.clock.advance(70);
    EXPECT_EQ(s().TickCount, (count + 1) % 60);
}

// --- A paused game ends like the same game never paused ---

struct Outcome {
    std::vector<int64_t> values; // the play state, enemy table included
    uint64_t random = 0;
    QStringList sounds;
    QImage screen;
    qint64 playedFor = 0, pausedFor = 0;
    std::vector<int32_t> ranked;
    int ticks = 0, pauses = 0, pausesWithClearPending = 0, deaths = 0;
};

std::vector<int64_t> stateValues(const game::PlayState& s)
{
    std::vector<int64_t> v = {s.Stage, s.Score, s.Rest, s.Killed, s.KillTarget, s.TickCount, s.HeroX, s.HeroY,
                              s.HeroDx, s.HeroDy, s.HeldDown, s.HeldLeft, s.HeldRight, s.HeldUp, s.HeroDir,
                              int64_t(s.HeroPhase * 1000), s.HeroDead, s.FireDx, s.FireDy, s.FireOn, s.FireX,
                              s.FireY, s.FireFrame, s.Power, s.item.X, s.item.Y, s.item.Kind, s.item.Age,
                              s.LastEnemy, s.OnField};
    for (int i = 0; i <= s.LastEnemy && i < game::EnemySlots; ++i) {
        const game::Enemy& e = s.Enemies[i];
        v.insert(v.end(), {e.X, e.Y, e.OldX, e.OldY, e.Dir, e.Turn, int64_t(e.Phase * 1000), e.State, e.BallFrame,
                           e.Points, e.Kind, e.Speed, e.MoveType, e.Grave, e.WaitCount});
    }
    return v;
}

class PausedGame : public PlayScreenTest {
protected:
    static constexpr int TickLimit = 20000;

    // Plays the shipped stages from stage 1 to the game over with keys made up by a seeded generator,
    // tick by tick: the same keys on the same ticks in every run. With pauses, the game is paused every so often, for
    // various times, the keys let go on that tick are released while it is paused, and each third stage
    // is cleared from the debug panel to have pauses while the clear is pending.
    Outcome play(bool withPauses)
    {
        w.reset();
        platform::rnd().seed(2027); // a game of made-up keys that scores, clears stages and dies to the end
        programValues() = ProgramValues{};
        env.sound.played.clear();
        rankings.clear();
        open(1);
        Outcome out;
        const qint64 startedAt = env.clock.now();
        std::mt19937 keys(99);
        const Qt::Key ways[] = {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down};
        const qint64 pauseTimes[] = {1, 35, 69, 70, 71, 1234, 5000};
        const qint64 intoThePeriod[] = {1, 23, 50, 69};
        std::vector<Qt::Key> held;
        int16_t lastCount = s().TickCount;
        bool wasDead = false;
        while (out.ticks < TickLimit && env.clock.step()) {
            if (s().HeroDead && !wasDead)
                ++out.deaths;
            wasDead = s().HeroDead;
            if (s().TickCount == lastCount || !w->isVisible())
                continue;
            lastCount = s().TickCount;
            const int t = ++out.ticks;

            // This tick's keys: releases first, then presses.
            std::vector<Qt::Key> releases, presses;
            const unsigned roll = keys() % 12;
            if (roll < 3 && !held.empty()) {
                releases.push_back(held.front());
                held.erase(held.begin());
            } else if (roll < 6 && held.size() < 2) {
                presses.push_back(ways[keys() % 4]);
            } else if (roll == 6) {
                presses.push_back(Qt::Key_Space);
                releases.push_back(Qt::Key_Space); // last tick's Space, let go now
            }
            if (t % 300 == 150)
                w->clearStageAtOnce();
            // God mode for most of the game, so that it lasts, with spells where the enemies can kill.
            if (t % 400 == 20 || t % 400 == 340)
                QTest::keyClick(w.get(), Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);

            // Every other pause comes right after the tick and takes this tick's releases into the pause;
            // the others come some way into the tick's period, after this tick's keys.
            const bool pauseHere = withPauses && (t % 37 == 0 || t % 300 == 170 || t % 300 == 190);
            const bool atTheTick = t % 2 == 0;
            const Qt::Key pauseKey = t % 3 ? Qt::Key_P : Qt::Key_Escape;
            auto pause = [&](const std::vector<Qt::Key>& releasedMeanwhile) {
                if (!w->canPause())
                    return;
                QTest::keyPress(w.get(), pauseKey);
                EXPECT_TRUE(w->paused());
                ++out.pauses;
                out.pausesWithClearPending += w->clearTimer.enabled();
                const qint64 pauseTime = pauseTimes[unsigned(t) % std::size(pauseTimes)];
                env.clock.advance(pauseTime);
                out.pausedFor += pauseTime;
                QTest::keyRelease(w.get(), pauseKey);
                for (Qt::Key k : releasedMeanwhile)
                    QTest::keyRelease(w.get(), k);
                QTest::keyPress(w.get(), pauseKey);
                QTest::keyRelease(w.get(), pauseKey);
            };
            if (pauseHere && atTheTick) {
                pause(releases);
                releases.clear();
            }
            for (Qt::Key k : releases)
                QTest::keyRelease(w.get(), k);
            for (Qt::Key k : presses) {
                QTest::keyPress(w.get(), k);
                if (k != Qt::Key_Space && std::find(held.begin(), held.end(), k) == held.end())
                    held.push_back(k);
            }
            if (pauseHere && !atTheTick) {
                env.clock.advance(intoThePeriod[unsigned(t / 2) % std::size(intoThePeriod)]);
                pause({});
            }
        }
        out.ranked = rankings;
        out.values = stateValues(s());
        out.random = platform::rnd().state();
        out.sounds = env.sound.played;
        out.screen = w->screen.image().copy();
        out.playedFor = env.clock.now() - startedAt;
        return out;
    }
};

TEST_F(PausedGame, endsExactlyLikeTheSameGameNeverPaused)
{
    const Outcome plain = play(false);
    const Outcome paused = play(true);
    // A whole game: it scored, cleared stages and died to the game over, and was paused in play and
    // with a clear pending.
    EXPECT_EQ(plain.ranked.size(), 1u);
    EXPECT_GT(plain.values[1], 0) << "score";
    EXPECT_GT(plain.values[0], 1) << "stage";
    EXPECT_EQ(plain.deaths, 6);
    EXPECT_GT(paused.pauses, 20);
    EXPECT_GT(paused.pausesWithClearPending, 3);

    EXPECT_EQ(paused.ticks, plain.ticks);
    EXPECT_EQ(paused.ranked, plain.ranked);
    EXPECT_EQ(paused.values, plain.values);
    EXPECT_EQ(paused.random, plain.random);
    EXPECT_EQ(paused.sounds, plain.sounds);
    EXPECT_EQ(paused.screen, plain.screen);
    EXPECT_EQ(paused.deaths, plain.deaths);
    EXPECT_EQ(paused.playedFor, plain.playedFor + paused.pausedFor);
}

} // namespace
