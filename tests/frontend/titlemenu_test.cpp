// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/titlemenu.h"

#include "platform/media/keys.h"

#include <gtest/gtest.h>

using namespace frontend;
namespace key = platform::key;

namespace {
// Key codes for P and U, and the modifier bits passed as titleKey's shift argument, combined with
// |.
constexpr int P = 80, U = 85, Shift = 1, Ctrl = 2, Alt = 4;
}

// Up and keypad 8 move up, Down and keypad 2 move down, wrapping between entries 0 and 5; each
// returns Moved.
TEST(TitleMenu, arrowsAndPadKeysMoveTheSelectionWithWrapAround)
{
    struct Case {
        int16_t from;
        int code;
        int16_t to;
    } cases[] = {
        {0, key::Up, 5},   {5, key::Down, 0},  {0, key::Pad8, 5}, {5, key::Pad2, 0},
        {2, key::Up, 1},   {2, key::Down, 3},  {3, key::Pad8, 2}, {3, key::Pad2, 4},
    };
    for (const Case& c : cases) {
        TitleState s;
        ProgramValues pv;
        s.MenuIndex = c.from;
        // The arguments are state, program values, key code, modifier bits and a flag; with true,
        // keys act on the menu, and with false any key only returns ShowMenu.
        EXPECT_EQ(titleKey(s, pv, c.code, 0, true), TitleAction::Moved) << c.from << " " << c.code;
        EXPECT_EQ(s.MenuIndex, c.to) << c.from << " " << c.code;
    }
}

// F1 and F3 return Help and Replays and keep the selection; F2 returns None.
TEST(TitleMenu, f1AndF3OpenTheirPagesWithoutMovingTheSelection)
{
    const struct {
        int code;
        TitleAction action;
    } cases[] = {{key::F1, TitleAction::Help}, {key::F3, TitleAction::Replays}, {key::F2, TitleAction::None}};
    for (const auto& c : cases) {
        TitleState s;
        ProgramValues pv;
        s.MenuIndex = 4;
        EXPECT_EQ(titleKey(s, pv, c.code, 0, true), c.action) << c.code;
        EXPECT_EQ(s.MenuIndex, 4);
    }
}

TEST(TitleMenu, keysThatMustNotChooseOrMove)
{
    // Enter, the main keyboard's digits and letters other than P and U are ignored.
    for (int code : {int(key::Enter), 50, 56, 52, 54, 65, int(key::Esc), int(key::Left), int(key::Right)}) {
        TitleState s;
        ProgramValues pv;
        s.MenuIndex = 2;
        // Each ignored key returns None and leaves the selection at 2.
        EXPECT_EQ(titleKey(s, pv, code, 0, true), TitleAction::None) << code;
        EXPECT_EQ(s.MenuIndex, 2);
    }
}

// Ctrl+Shift+P raises the limit to 10 but never lowers it (17 stays 17). Ctrl+Shift+U switches
// reverse mode either way and sets the limit to 25. Any other modifier set leaves both alone and
// returns Moved, and the selection stays 0.
TEST(TitleMenu, hiddenKeysNeedExactlyCtrlAndShift)
{
    struct Case {
        int code, shift;
        int16_t limitBefore;
        bool reverseBefore;
        TitleAction action;
        int16_t limitAfter;
        bool reverseAfter;
    } cases[] = {
        {P, Ctrl | Shift, 1, false, TitleAction::Moved, 10, false},
        {P, Ctrl | Shift, 10, false, TitleAction::Moved, 10, false},
        {P, Ctrl | Shift, 17, false, TitleAction::Moved, 17, false},
        {P, 0, 1, false, TitleAction::Moved, 1, false},
        {P, Ctrl, 1, false, TitleAction::Moved, 1, false},
        {U, Ctrl | Shift, 1, false, TitleAction::ReverseSwitched, 25, true},
        {U, Ctrl | Shift, 30, true, TitleAction::ReverseSwitched, 25, false},
        {U, Ctrl | Alt | Shift, 1, false, TitleAction::Moved, 1, false},
        {U, Shift, 1, false, TitleAction::Moved, 1, false},
    };
    for (const Case& c : cases) {
        TitleState s;
        ProgramValues pv;
        pv.ContinueLimit = c.limitBefore;
        pv.ReverseMode = c.reverseBefore;
        EXPECT_EQ(titleKey(s, pv, c.code, c.shift, true), c.action) << c.code << " shift " << c.shift;
        EXPECT_EQ(pv.ContinueLimit, c.limitAfter) << c.code << " shift " << c.shift;
        EXPECT_EQ(pv.ReverseMode, c.reverseAfter) << c.code << " shift " << c.shift;
        EXPECT_EQ(s.MenuIndex, 0);
    }
}

// Switching on and then off leaves the limit at 25: the earlier 3 is not put back.
TEST(TitleMenu, ctrlShiftUTwiceEndsWithReverseOffAndTheLimitLifted)
{
    TitleState s;
    ProgramValues pv;
    pv.ContinueLimit = 3;
    titleKey(s, pv, U, Ctrl | Shift, true);
    titleKey(s, pv, U, Ctrl | Shift, true);
    EXPECT_FALSE(pv.ReverseMode);
    EXPECT_EQ(pv.ContinueLimit, 25);
}

// With the flag false, every key, even F1 or Ctrl+Shift+U, returns ShowMenu and resets
// IdleSeconds. The selection, the panel index and the limit stay as they were.
TEST(TitleMenu, anyKeyWhileAnotherPanelShowsOnlyBringsTheMenuBack)
{
    for (int code : {int(key::Space), int(key::Up), U, int(key::F1)}) {
        TitleState s;
        ProgramValues pv;
        s.IdleSeconds = 4;
        s.PanelIndex = Panel::KeyGuide;
        EXPECT_EQ(titleKey(s, pv, code, Ctrl | Shift, false), TitleAction::ShowMenu);
        EXPECT_EQ(s.MenuIndex, 0);
        EXPECT_EQ(s.IdleSeconds, 0);
        EXPECT_EQ(s.PanelIndex, Panel::KeyGuide);
        EXPECT_EQ(pv.ContinueLimit, 0);
    }
}

// One idleTick per second; every seventh call returns true and moves to the next panel, so 21
// seconds show the key guide, the credits, then the menu.
TEST(TitleMenu, idleCycleChangesPanelAfterSevenQuietSeconds)
{
    TitleState s;
    std::vector<Panel> shown;
    for (int second = 1; second <= 21; ++second)
        if (idleTick(s))
            shown.push_back(s.PanelIndex);
    EXPECT_EQ(shown, (std::vector<Panel>{Panel::KeyGuide, Panel::Credits, Panel::Menu}));

    // A fresh state gives six false ticks, then a true one.
    TitleState t;
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(idleTick(t));
    EXPECT_TRUE(idleTick(t));
}

TEST(TitleMenu, startUpSetsTheFirstStartOnlyOnce)
{
    TitleState s;
    ProgramValues pv;
    pv.ReverseMode = true;
    s.MenuIndex = 4;
    s.PanelIndex = Panel::Credits;
    // The first start-up sets the limit to 1, switches reverse mode off and returns to entry 0 on
    // the menu panel.
    titleStartUp(s, pv);
    EXPECT_EQ(pv.ContinueLimit, 1);
    EXPECT_FALSE(pv.ReverseMode);
    EXPECT_EQ(s.MenuIndex, 0);
    EXPECT_EQ(s.PanelIndex, Panel::Menu);

    pv.ContinueLimit = 25;
    pv.ReverseMode = true;
    // A second call on the same state leaves the limit and reverse mode as they are.
    titleStartUp(s, pv);
    EXPECT_EQ(pv.ContinueLimit, 25);
    EXPECT_TRUE(pv.ReverseMode);
}

TEST(TitleMenu, animationCounters)
{
    int16_t f = 0;
    std::vector<int16_t> frames;
    // The fire frame counts 1 to 10, then wraps to 0.
    for (int i = 0; i < 12; ++i)
        frames.push_back(f = nextFireFrame(f));
    EXPECT_EQ(frames, (std::vector<int16_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1}));
    float w = 0;
    std::vector<float> walk;
    // The walk phase steps by 0.5 and wraps from 1.5 back to 0.
    for (int i = 0; i < 5; ++i)
        walk.push_back(w = nextWalkPhase(w));
    EXPECT_EQ(walk, (std::vector<float>{0.5f, 1.0f, 1.5f, 0.0f, 0.5f}));
}
