// SPDX-License-Identifier: GPL-3.0-or-later
// Remapped keys end to end: they drive the title's menu and the hero, the old keys stop acting, F2 opens
// the settings from the title and from a paused game, and a game recorded with remapped keys verifies
// with the default keys.
#include "settingskit.h"

#include "tests/support/testenv.h"

#include "common/programvalues.h"
#include "common/screens.h"
#include "frontend/titlewindow.h"
#include "game/playwindow.h"
#include "replay/player.h"
#include "replay/recorder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

using platform::Action;
using platform::PhysicalKey;

namespace {

// Up W, down S, left A, right D, the spirit fire Return, pause Q: nothing of the defaults is left.
platform::KeyBindings lettersOnly()
{
    platform::KeyBindings b;
    b.of(Action::Up) = {PhysicalKey{Qt::Key_W}, {}};
    b.of(Action::Down) = {PhysicalKey{Qt::Key_S}, {}};
    b.of(Action::Left) = {PhysicalKey{Qt::Key_A}, {}};
    b.of(Action::Right) = {PhysicalKey{Qt::Key_D}, {}};
    b.of(Action::Fire) = {PhysicalKey{Qt::Key_Return}, {}};
    b.of(Action::Pause) = {PhysicalKey{Qt::Key_Q}, {}};
    return b;
}

struct Opened {
    QStringList calls;
    QWidget* opener = nullptr;
    Opened()
    {
        auto& h = screens::handlers();
        h.showPlay = [this] { calls << QStringLiteral("showPlay"); };
        h.showSettings = [this](QWidget* w) {
            calls << QStringLiteral("showSettings");
            opener = w;
        };
    }
};

void press(QWidget* w, Qt::Key k) { QTest::keyPress(w, k); }
void release(QWidget* w, Qt::Key k) { QTest::keyRelease(w, k); }

} // namespace

TEST(RemappedKeys, driveTheTitleMenuAndTheOldKeysStopActing)
{
    TestEnv env;
    PrivateSettings settings;
    Opened opened;
    platform::setActiveBindings(lettersOnly());
    TitleWindow op;
    op.load();
    op.show();
    QTest::keyClick(&op, Qt::Key_S);
    EXPECT_EQ(op.state().MenuIndex, 1);
    QTest::keyClick(&op, Qt::Key_S);
    QTest::keyClick(&op, Qt::Key_W);
    EXPECT_EQ(op.state().MenuIndex, 1);
    for (Qt::Key old : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Space})
        QTest::keyClick(&op, old);
    EXPECT_EQ(op.state().MenuIndex, 1);
    EXPECT_TRUE(opened.calls.isEmpty());
    QTest::keyClick(&op, Qt::Key_W);
    QTest::keyClick(&op, Qt::Key_Return); // START, chosen with the fire key
    EXPECT_EQ(opened.calls, QStringList{QStringLiteral("showPlay")});
}

TEST(RemappedKeys, f2OpensTheSettingsFromTheTitle)
{
    TestEnv env;
    Opened opened;
    TitleWindow op;
    op.load();
    op.show();
    QTest::keyClick(&op, Qt::Key_F2);
    EXPECT_EQ(opened.calls, QStringList{QStringLiteral("showSettings")});
    EXPECT_EQ(opened.opener, &op);
    EXPECT_EQ(op.state().MenuIndex, 0);
}

TEST(RemappedKeys, aGameRecordedWithRemappedKeysVerifiesWithTheDefaults)
{
    TestEnv env;
    PrivateSettings settings;
    Opened opened;
    platform::setActiveBindings(lettersOnly());
    std::optional<replay::Replay> done;
    int16_t startX = 0, walkedX = 0;
    {
        game::PlayWindow w;
        replay::Recorder rec(w.session());
        rec.onFinished = [&](const replay::Replay& r) { done = r; };
        programValues().StartStage = 2;
        rec.begin(game::GameStart{2, false});
        w.load();
        w.show();
        env.clock.runUntil([&] { return w.playing() && w.centerMessage->isHidden(); }, 20000);
        env.clock.advance(500);
        startX = w.state().HeroX;
        // Walk with the letters, send out and burst the spirit fire with Return, pause with Q.
        for (Qt::Key k : {Qt::Key_D, Qt::Key_A, Qt::Key_S, Qt::Key_W}) {
            press(&w, k);
            env.clock.advance(400);
            release(&w, k);
            if (k == Qt::Key_D)
                walkedX = w.state().HeroX;
            QTest::keyClick(&w, Qt::Key_Return);
            env.clock.advance(300);
        }
        // A burst or a death may be running: pause once the stage is in play again.
        ASSERT_TRUE(env.clock.runUntil([&] { return w.canPause(); }, 20000));
        QTest::keyClick(&w, Qt::Key_Q);
        EXPECT_TRUE(w.paused());
        QTest::keyClick(&w, Qt::Key_F2); // the settings, over the paused game
        EXPECT_EQ(opened.calls, QStringList{QStringLiteral("showSettings")});
        EXPECT_EQ(opened.opener, &w);
        EXPECT_TRUE(w.paused());
        QTest::keyClick(&w, Qt::Key_Q);
        EXPECT_FALSE(w.paused());
        env.clock.advance(2000);
        w.close();
    }
    ASSERT_TRUE(done.has_value());
    EXPECT_NE(walkedX, startX);
    // The game's own inputs were recorded, never the letters.
    QList<int> codes;
    for (const replay::Event& e : done->events)
        if (e.kind == replay::Event::Input && e.input.kind == game::PlayInput::KeyDown)
            codes << e.input.code;
    for (int code : {39, 37, 40, 38, 32, 80})
        EXPECT_TRUE(codes.contains(code)) << code;
    for (int letter : {int('W'), int('A'), int('S'), int('D'), int('Q'), 113})
        EXPECT_FALSE(codes.contains(letter)) << letter;

    platform::setActiveBindings(platform::KeyBindings::defaults());
    game::PlayWindow again;
    replay::Player p(again.session(), env.clock, *done, replay::Player::Pace::Full);
    const replay::Outcome o = p.run();
    EXPECT_TRUE(o.matches) << o.problem.toStdString();
}
