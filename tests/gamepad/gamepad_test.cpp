// SPDX-License-Identifier: GPL-3.0-or-later
// Pads as keys, with SDL's virtual joystick standing in for a real pad: the mapping of buttons, D-pad
// and stick, the stick's dead zone, pads plugged in and out, keys only for a window of ours that is
// active, and a whole game started and played from the pad.
#include "platform/media/bindings.h"
#include "platform/desktop/gamepad.h"
#include "platform/desktop/fullscreenhost.h"

#include "common/programvalues.h"
#include "common/screens.h"
#include "frontend/titlewindow.h"
#include "game/playwindow.h"
#include "tests/gamepad/virtualpad.h"
#include "tests/support/testenv.h"

#include <QApplication>
#include <QInputDialog>
#include <utility>
#include <QKeyEvent>
#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <SDL.h>
#include <gtest/gtest.h>
#include <memory>

using platform::Gamepads;

namespace {

// A window that writes down the keys it gets: "+Left" pressed, "-Left" released.
class KeyLog : public QWidget {
public:
    QStringList keys;

protected:
    void keyPressEvent(QKeyEvent* e) override { keys << QLatin1Char('+') + name(e); }
    void keyReleaseEvent(QKeyEvent* e) override { keys << QLatin1Char('-') + name(e); }

private:
    static QString name(const QKeyEvent* e)
    {
        switch (e->key()) {
        case Qt::Key_Left: return QStringLiteral("Left");
        case Qt::Key_Up: return QStringLiteral("Up");
        case Qt::Key_Right: return QStringLiteral("Right");
        case Qt::Key_Down: return QStringLiteral("Down");
        case Qt::Key_Space: return QStringLiteral("Space");
        case Qt::Key_Escape: return QStringLiteral("Esc");
        case Qt::Key_P: return QStringLiteral("P");
        case Qt::Key_F2: return QStringLiteral("F2");
        case Qt::Key_F3: return QStringLiteral("F3");
        case Qt::Key_F4: return QStringLiteral("F4");
        default: return QStringLiteral("?");
        }
    }
};

void activate(QWidget* w)
{
    w->activateWindow();
    QApplication::setActiveWindow(w);
}

class PadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pads.available());
        log.show();
        activate(&log);
        ASSERT_TRUE(pad.ok());
        settle();
        ASSERT_EQ(pads.padCount(), 1);
        log.keys.clear();
    }
    // One poll at the pad's pace, and the keys delivered.
    void settle() { env.clock.advance(Gamepads::IdlePollMs); }
    void frame() { env.clock.advance(Gamepads::PadPollMs); }

    TestEnv env;
    Gamepads pads; // after the clock: it polls on it
    KeyLog log;
    VirtualPad pad;
};

TEST_F(PadTest, buttonsAndDPadAreTheKeysTheyStandFor)
{
    struct Case {
        SDL_GameControllerButton button;
        const char* key;
    };
    const Case cases[] = {{SDL_CONTROLLER_BUTTON_DPAD_LEFT, "Left"}, {SDL_CONTROLLER_BUTTON_DPAD_UP, "Up"},
                          {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "Right"}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "Down"},
                          {SDL_CONTROLLER_BUTTON_A, "Space"}, {SDL_CONTROLLER_BUTTON_B, "Esc"},
                          {SDL_CONTROLLER_BUTTON_START, "P"},
                          // The settings, the recorded games and the online screen, as F2, F3 and F4 open them.
                          {SDL_CONTROLLER_BUTTON_BACK, "F2"}, {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "F3"},
                          {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "F4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        log.keys.clear();
        pad.button(c.button, true);
        frame();
        frame(); // held: no repeats
        pad.button(c.button, false);
        frame();
        EXPECT_EQ(log.keys, QStringList({QStringLiteral("+%1").arg(c.key), QStringLiteral("-%1").arg(c.key)}));
    }
    // Buttons of no meaning here stay silent.
    for (SDL_GameControllerButton b : {SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y}) {
        pad.button(b, true);
        frame();
        pad.button(b, false);
        frame();
    }
    pad.axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    frame();
    EXPECT_EQ(log.keys.size(), 2);
}

// A button the player gave a role does that, not the settings or the recordings.
TEST_F(PadTest, aRoleOnBackOrTheShoulderComesFirst)
{
    platform::PadButtons mine;
    mine.button = {QStringLiteral("leftshoulder"), QStringLiteral("back"), QStringLiteral("b")};
    platform::setActivePadButtons(mine);
    for (auto [button, key] : {std::pair{SDL_CONTROLLER_BUTTON_BACK, "P"}, std::pair{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "Space"}}) {
        log.keys.clear();
        pad.button(button, true);
        frame();
        pad.button(button, false);
        frame();
        EXPECT_EQ(log.keys, QStringList({QStringLiteral("+%1").arg(key), QStringLiteral("-%1").arg(key)})) << key;
    }
    platform::setActivePadButtons({});
}

TEST_F(PadTest, aPressAndReleaseBetweenTwoPollsStillCounts)
{
    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    SDL_JoystickUpdate(); // SDL takes the press in before the release
    pad.button(SDL_CONTROLLER_BUTTON_A, false);
    frame();
    EXPECT_EQ(log.keys, QStringList({QStringLiteral("+Space"), QStringLiteral("-Space")}));
}

TEST_F(PadTest, theStickHasADeadZoneWithHysteresis)
{
    struct Step {
        SDL_GameControllerAxis axis;
        int value;
        QStringList keys; // the keys this move gives
    };
    const auto x = SDL_CONTROLLER_AXIS_LEFTX, y = SDL_CONTROLLER_AXIS_LEFTY;
    const Step steps[] = {
        {x, 16000, {}},                       // not half way yet
        {x, 16384, {"+Right"}},               // half way
        {x, 12000, {}},                       // eased back, but not to the release line
        {x, 10923, {"-Right"}},               // a third: let go
        {x, 14000, {}},                       // between the lines, coming from let go: nothing
        {x, -32768, {"+Left"}},               // all the way the other way
        {x, 32767, {"-Left", "+Right"}},      // flicked across: the old released first
        {y, -20000, {"+Up"}},                 // diagonal: both directions held, as two keys would be
        {x, 0, {"-Right"}},
        {y, 32767, {"-Up", "+Down"}},
        {y, 0, {"-Down"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.value);
        log.keys.clear();
        pad.axis(s.axis, s.value);
        frame();
        EXPECT_EQ(log.keys, s.keys);
    }
}

TEST_F(PadTest, stickAndDPadOnOneDirectionAreOneHeldKey)
{
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    frame();
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
    frame();
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    frame();
    EXPECT_EQ(log.keys, QStringList({QStringLiteral("+Right")}));
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    frame();
    EXPECT_EQ(log.keys, QStringList({QStringLiteral("+Right"), QStringLiteral("-Right")}));
}

TEST_F(PadTest, unpluggingAPadLetsGoOfItsKeysAndPollingSlowsDown)
{
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    frame();
    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    frame();
    pad.unplug();
    frame();
    EXPECT_EQ(pads.padCount(), 0);
    // SDL lets go of the buttons in an order of its own.
    QStringList released = log.keys.mid(2);
    released.sort();
    EXPECT_EQ(log.keys.mid(0, 2), QStringList({QStringLiteral("+Down"), QStringLiteral("+Space")}));
    EXPECT_EQ(released, QStringList({QStringLiteral("-Down"), QStringLiteral("-Space")}));

    // Plugged in again: found at the next slow look.
    VirtualPad again;
    env.clock.advance(Gamepads::IdlePollMs - 1);
    EXPECT_EQ(pads.padCount(), 0);
    env.clock.advance(1);
    EXPECT_EQ(pads.padCount(), 1);
    again.button(SDL_CONTROLLER_BUTTON_START, true);
    frame();
    EXPECT_EQ(log.keys.last(), QStringLiteral("+P"));
}

TEST_F(PadTest, twoPadsAreHeardBothAndOneUnpluggedLeavesTheOther)
{
    VirtualPad second;
    settle();
    ASSERT_EQ(pads.padCount(), 2);
    second.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    frame();
    second.unplug();
    frame();
    EXPECT_EQ(log.keys, QStringList({QStringLiteral("+Left")})); // the first pad still holds it
    EXPECT_EQ(pads.padCount(), 1);
}

TEST_F(PadTest, noKeysWhileNoWindowOfOursIsActive)
{
    QApplication::setActiveWindow(nullptr);
    log.clearFocus();
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    frame();
    EXPECT_TRUE(log.keys.isEmpty());
    activate(&log);
    pad.button(SDL_CONTROLLER_BUTTON_A, false);
    frame();
    EXPECT_EQ(log.keys, QStringList({QStringLiteral("-Space")})); // a release of nothing, as from a keyboard
}

// --- A game from the pad ---

class PadGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        screens::handlers().showPlay = [this] {
            play = std::make_unique<game::PlayWindow>();
            play->load();
            play->show();
            activate(play.get());
        };
        title = std::make_unique<TitleWindow>();
        title->load();
        title->show();
        activate(title.get());
    }
    void TearDown() override
    {
        play.reset();
        title.reset();
    }
    void tap(SDL_GameControllerButton b)
    {
        pad.button(b, true);
        env.clock.advance(Gamepads::PadPollMs);
        pad.button(b, false);
        env.clock.advance(Gamepads::PadPollMs);
    }
    game::PlayState& s() { return play->state(); }

    TestEnv env;
    Gamepads pads;
    VirtualPad pad;
    std::unique_ptr<TitleWindow> title;
    std::unique_ptr<game::PlayWindow> play;
};

TEST_F(PadGame, aPadChoosesStartWalksTheHeroBurstsTheFireAndPauses)
{
    ASSERT_TRUE(pad.ok());
    env.clock.advance(Gamepads::IdlePollMs);
    ASSERT_EQ(pads.padCount(), 1);

    // The title: down and up again on the D-pad, then A on START.
    tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(title->state().MenuIndex, 1);
    tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_EQ(title->state().MenuIndex, 0);
    ASSERT_FALSE(play);
    tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(play);
    EXPECT_EQ(programValues().StartStage, 1);
    EXPECT_FALSE(title->isVisible());
    ASSERT_TRUE(env.clock.runUntil([&] { return play->playing(); }, 10000));
    s().GodMode = true; // the stage's enemies are not part of this test

    // Walks the first open way from the start, on the stick, held for five ticks.
    struct Way {
        SDL_GameControllerAxis axis;
        int value, dx, dy;
    };
    const Way ways[] = {{SDL_CONTROLLER_AXIS_LEFTX, 32767, 1, 0}, {SDL_CONTROLLER_AXIS_LEFTX, -32768, -1, 0},
                        {SDL_CONTROLLER_AXIS_LEFTY, 32767, 0, 1}, {SDL_CONTROLLER_AXIS_LEFTY, -32768, 0, -1}};
    const Way* way = nullptr;
    for (const Way& w : ways)
        if (!way && s().field.heroFits(int16_t(s().HeroX + w.dx), int16_t(s().HeroY + w.dy)))
            way = &w;
    ASSERT_NE(way, nullptr);
    const int x = s().HeroX, y = s().HeroY;
    pad.axis(way->axis, way->value);
    env.clock.advance(Gamepads::PadPollMs);
    env.clock.advance(70);
    pad.axis(way->axis, 0);
    env.clock.advance(Gamepads::PadPollMs);
    EXPECT_EQ(s().HeroDx + s().HeroDy, 0); // let go: he stands
    EXPECT_TRUE(s().HeroX != x || s().HeroY != y);
    EXPECT_EQ(s().FireDx, way->dx);
    EXPECT_EQ(s().FireDy, way->dy);

    // A sends out the spirit fire, A again bursts it.
    env.sound.played.clear();
    tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(s().FireOn);
    tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(s().FireOn);
    EXPECT_EQ(env.sound.played.mid(0, 2), QStringList({QStringLiteral("show.wav"), QStringLiteral("beep0.wav")}));
    // The burst shows its steps over the next frames; a pause waits until it is over.
    ASSERT_TRUE(env.clock.runUntil([&] { return play->canPause(); }, 2000));

    // Start pauses and resumes; so does B, as Esc.
    for (SDL_GameControllerButton b : {SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_B}) {
        tap(b);
        EXPECT_TRUE(play->paused());
        EXPECT_EQ(play->centerMessage->text(), QStringLiteral("PAUSE"));
        const int16_t count = s().TickCount;
        env.clock.advance(5000);
        EXPECT_EQ(s().TickCount, count);
        tap(b);
        EXPECT_FALSE(play->paused());
        EXPECT_TRUE(play->playing());
    }
}

} // namespace

// A window that lost the keyboard let go of every held key; a direction still held on the pad is told
// again when the player resumes with Start, after the pause key.
TEST_F(PadTest, aDirectionHeldThroughAFocusLossIsToldAgainOnResume)
{
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    frame();
    KeyLog other;
    other.show();
    activate(&other);
    activate(&log);
    log.keys.clear();
    pad.button(SDL_CONTROLLER_BUTTON_START, true);
    frame();
    pad.button(SDL_CONTROLLER_BUTTON_START, false);
    frame();
    EXPECT_EQ(log.keys, QStringList({QStringLiteral("+P"), QStringLiteral("+Right"), QStringLiteral("-P")}));
    // Only once: the next pause and resume without a focus change tells nothing again.
    log.keys.clear();
    pad.button(SDL_CONTROLLER_BUTTON_START, true);
    frame();
    pad.button(SDL_CONTROLLER_BUTTON_START, false);
    frame();
    EXPECT_EQ(log.keys, QStringList({QStringLiteral("+P"), QStringLiteral("-P")}));
}

// In a dialog A answers as Enter (a name box could not be finished with a pad otherwise) and B cancels.
TEST_F(PadTest, inADialogAAnswersAndBCancels)
{
    for (const auto& [button, accepted] : {std::pair{SDL_CONTROLLER_BUTTON_A, true},
                                           std::pair{SDL_CONTROLLER_BUTTON_B, false}}) {
        QInputDialog box;
        box.setTextValue(QStringLiteral("NEMU"));
        box.show();
        activate(&box);
        frame();
        pad.button(button, true);
        frame();
        pad.button(button, false);
        frame();
        EXPECT_TRUE(box.isHidden());
        EXPECT_EQ(box.result(), accepted ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(box.textValue(), QStringLiteral("NEMU")); // no blank typed
    }
}

namespace {

// In full screen a box lives in the full-screen view's scene, and the keys go through the view: A must still
// answer it as Enter (a blank typed into the ranking name would be no answer), B still cancels.
TEST_F(PadTest, inABoxOpenedInFullScreenAAnswersAndBCancels)
{
    platform::FullScreenHost host;
    host.enter(&log);
    QApplication::setActiveWindow(&host);
    for (const auto& [button, accepted] : {std::pair{SDL_CONTROLLER_BUTTON_A, true},
                                           std::pair{SDL_CONTROLLER_BUTTON_B, false}}) {
        QInputDialog box(&log);
        box.setTextValue(QStringLiteral("NEMU"));
        box.show();
        QCoreApplication::processEvents();
        ASSERT_NE(box.graphicsProxyWidget(), nullptr) << "opened inside the full screen";
        frame();
        pad.button(button, true);
        frame();
        pad.button(button, false);
        frame();
        QCoreApplication::processEvents();
        EXPECT_TRUE(box.isHidden());
        EXPECT_EQ(box.result(), accepted ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(box.textValue(), QStringLiteral("NEMU")); // no blank typed
    }
    host.leave();
}

} // namespace
