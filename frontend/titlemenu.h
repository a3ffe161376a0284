// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The title screen's rules without its window: the menu selection, the hidden keys and the idle cycle of
// the panels.

#include "common/programvalues.h"

#include <cstdint>

namespace frontend {

enum class Panel : int16_t { Menu, KeyGuide, Credits };

enum class MenuEntry : int16_t { Start, Continue, HighScore, MapPlay, MapEdit, Story };
constexpr int MenuEntries = 6;

struct TitleState {
    int16_t MenuIndex = 0;
    Panel PanelIndex = Panel::Menu;
    int16_t IdleSeconds = 0;
    int16_t FireFrame = 0;
    float WalkPhase = 0;
    int16_t GuideDirection = 0;
};

// What the window does after a key.
enum class TitleAction {
    None,
    ShowMenu,        // only bring the menu panel back
    Choose,          // act on the selected entry
    Moved,           // sound and recolour the menu
    ReverseSwitched, // as Moved, and the title word follows ReverseMode
    Help,            // the how-to-play page
    Replays,         // the list of recorded games
    Online,          // the online screen
};

// A key down at the title. menuShowing tells whether the menu panel is on screen.
TitleAction titleKey(TitleState& s, ProgramValues& pv, int code, int shift, bool menuShowing);

// One tick of the idle cycle (every second). True when the panel of PanelIndex is to be shown now.
bool idleTick(TitleState& s);

// The title's start-up values.
void titleStartUp(TitleState& s, ProgramValues& pv);

// Frame after frame of the spirit fire: 0 to 10, then 0 again.
inline int16_t nextFireFrame(int16_t f) { return f >= 10 ? 0 : int16_t(f + 1); }
// The hero's walk in the key guide: 0, 0.5, 1, 1.5, then 0 again.
inline float nextWalkPhase(float w) { return w + 0.5f >= 2.0f ? 0.0f : w + 0.5f; }

} // namespace frontend
