// SPDX-License-Identifier: GPL-3.0-or-later
// Recordings with a pad alone: the browser is walked with the D-pad, A watches, Start keeps, B closes;
// while watching, the player's own keys (and so the pad) reach the watcher's controls, Start taking over.
#include "platform/media/bindings.h"
#include "platform/desktop/gamepad.h"
#include "replay/browser.h"
#include "replay/replayfile.h"
#include "tests/gamepad/virtualpad.h"
#include "tests/support/testenv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTableWidget>
#include <SDL.h>
#include <gtest/gtest.h>

using platform::Action;
using platform::Gamepads;
using platform::KeyBindings;
using platform::PhysicalKey;

namespace {

QByteArray recording(const QString& recorded)
{
    replay::Replay r;
    r.recorded = recorded;
    r.startStage = 2;
    r.stages[2] = {};
    r.events.push_back({replay::Event::Timer, 2, 80, {}, 0});
    r.ending = replay::Ending{game::GameEnd::GameOver, 500, 2, 1};
    r.ticks = 80;
    return replay::writeReplay(r);
}

struct PadBrowser : ::testing::Test {
    TestEnv env;
    Gamepads pads;
    VirtualPad pad;
    QTemporaryDir folder;
    replay::ReplayBrowser b;
    QStringList watched;
    int closings = 0;

    void SetUp() override
    {
        ASSERT_TRUE(pads.available());
        ASSERT_TRUE(pad.ok());
        for (int day = 1; day <= 3; ++day) {
            QFile f(QDir(folder.path()).filePath(QStringLiteral("2026120%1-100000-s02.rep").arg(day)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(recording(QStringLiteral("2026-12-0%1T10:00:00").arg(day)));
        }
        b.setFolder(folder.path());
        b.watch = [this](const QString& path) { watched << QFileInfo(path).fileName(); };
        b.closed = [this] { ++closings; };
        b.load();
        b.show();
        b.activateWindow();
        QApplication::setActiveWindow(&b);
        b.table()->setFocus();
        env.clock.advance(Gamepads::IdlePollMs);
        ASSERT_EQ(pads.padCount(), 1);
    }
    void tap(SDL_GameControllerButton button)
    {
        pad.button(button, true);
        env.clock.advance(Gamepads::PadPollMs);
        QApplication::processEvents(); // the pad posts its keys
        pad.button(button, false);
        env.clock.advance(Gamepads::PadPollMs);
        QApplication::processEvents();
    }
};

// With the player's own keys in place of the arrows and Space, the pad still walks the list: it sends
// those keys, and the browser takes them for what they stand for.
TEST_F(PadBrowser, walksWatchesKeepsAndClosesWithThePadAlone)
{
    for (bool rebound : {false, true}) {
        SCOPED_TRACE(rebound ? "keys rebound" : "default keys");
        KeyBindings keys = KeyBindings::defaults();
        if (rebound) {
            keys.of(Action::Up) = {PhysicalKey{Qt::Key_W}, {}};
            keys.of(Action::Down) = {PhysicalKey{Qt::Key_S}, {}};
            keys.of(Action::Fire) = {PhysicalKey{Qt::Key_Z}, {}};
            keys.of(Action::Pause) = {PhysicalKey{Qt::Key_Q}, {}};
        }
        platform::setActiveBindings(keys);
        watched.clear();
        b.load();
        b.show();
        QApplication::setActiveWindow(&b);
        b.table()->setFocus();
        b.setCurrentRow(0);

        tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
        ASSERT_EQ(b.currentRow(), 1);
        const QString second = b.entries()[1].fileName;
        tap(SDL_CONTROLLER_BUTTON_A);
        EXPECT_EQ(watched, QStringList{second});

        ASSERT_TRUE(b.isVisible()) << "the list is back after watching";
        QApplication::setActiveWindow(&b); // as the window system does for the window shown again
        tap(SDL_CONTROLLER_BUTTON_START);
        ASSERT_EQ(b.currentRow(), 1);
        EXPECT_TRUE(b.entries()[1].kept);
        EXPECT_TRUE(b.entries()[1].fileName.endsWith(QLatin1String("-keep.rep")));
        tap(SDL_CONTROLLER_BUTTON_START); // and let go again
        EXPECT_EQ(b.entries()[1].fileName, second);

        const int before = closings;
        tap(SDL_CONTROLLER_BUTTON_B);
        EXPECT_EQ(closings, before + 1);
        EXPECT_FALSE(b.isVisible());
    }
    platform::setActiveBindings(KeyBindings::defaults());
}

// While watching, the keys reach the watcher's controls by what they stand for.
TEST(WatchControls, thePlayersKeysAndThePadStandForTheWatchersKeys)
{
    KeyBindings keys = KeyBindings::defaults();
    keys.of(Action::Up) = {PhysicalKey{Qt::Key_W}, {}};
    keys.of(Action::Fire) = {PhysicalKey{Qt::Key_Z}, PhysicalKey{Qt::Key_0, true}};
    keys.of(Action::Pause) = {PhysicalKey{Qt::Key_Q}, {}};
    platform::setActiveBindings(keys);
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        int control;
    };
    const Case cases[] = {
        {Qt::Key_W, Qt::NoModifier, Qt::Key_Up},           // a faster pace, from the player's up key
        {Qt::Key_Down, Qt::NoModifier, Qt::Key_Down},      // still bound: slower
        {Qt::Key_6, Qt::KeypadModifier, Qt::Key_Right},    // the number pad's right: one tick on
        {Qt::Key_Z, Qt::NoModifier, Qt::Key_Space},        // the fire key pauses and resumes
        {Qt::Key_0, Qt::KeypadModifier, Qt::Key_Space},
        {Qt::Key_Q, Qt::NoModifier, Qt::Key_Return},       // the pause key (a pad's Start) takes over
        {Qt::Key_Return, Qt::NoModifier, Qt::Key_Return},
        {Qt::Key_Escape, Qt::NoModifier, Qt::Key_Escape},
        {Qt::Key_PageDown, Qt::NoModifier, Qt::Key_PageDown},
        {Qt::Key_Up, Qt::NoModifier, Qt::Key_Up},          // no longer bound: its own meaning
        {Qt::Key_X, Qt::NoModifier, Qt::Key_X},
    };
    for (const Case& c : cases) {
        const QKeyEvent e(QEvent::KeyPress, c.key, c.modifiers);
        EXPECT_EQ(replay::watchControlKey(&e), c.control) << std::hex << c.key;
    }
    platform::setActiveBindings(KeyBindings::defaults());
}

} // namespace
