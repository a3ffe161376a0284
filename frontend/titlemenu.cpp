// SPDX-License-Identifier: GPL-3.0-or-later
#include "titlemenu.h"

#include "platform/media/keys.h"

namespace frontend {

namespace {
// Key codes compared with code.
constexpr int KeyP = 80, KeyU = 85;
constexpr int CtrlShift = 3;
} // namespace

TitleAction titleKey(TitleState& s, ProgramValues& pv, int code, int shift, bool menuShowing)
{
    namespace key = platform::key;
    // Any key restarts the idle count, holding back the panel cycle.
    s.IdleSeconds = 0;
    // With the menu hidden, a key only brings it back and acts on nothing.
    if (!menuShowing)
        return TitleAction::ShowMenu;
    switch (code) {
    case key::Space:
        return TitleAction::Choose;
    case key::Up:
    case key::Pad8:
        // Wraps around: Up at entry 0 selects entry 5.
        s.MenuIndex = s.MenuIndex == 0 ? int16_t(MenuEntries - 1) : int16_t(s.MenuIndex - 1);
        return TitleAction::Moved;
    case key::Down:
    case key::Pad2:
        s.MenuIndex = s.MenuIndex == MenuEntries - 1 ? int16_t(0) : int16_t(s.MenuIndex + 1);
        return TitleAction::Moved;
    case KeyP:
        // Ctrl+Shift+P only raises ContinueLimit to 10, never lowers it; any P returns Moved.
        if (shift == CtrlShift && pv.ContinueLimit < 10)
            pv.ContinueLimit = 10;
        return TitleAction::Moved;
    case KeyU:
        if (shift != CtrlShift)
            return TitleAction::Moved;
        // Sets 25 even when the limit is higher, and flips ReverseMode at each press.
        pv.ContinueLimit = 25;
        pv.ReverseMode = !pv.ReverseMode;
        return TitleAction::ReverseSwitched;
    case key::F1:
        return TitleAction::Help;
    case key::F3:
        return TitleAction::Replays;
    case key::F4:
        return TitleAction::Online;
    default:
        return TitleAction::None;
    }
}

bool idleTick(TitleState& s)
{
    // Counts 0 to 6, then the next tick switches the panel, so at every seventh tick.
    if (s.IdleSeconds != 6) {
        ++s.IdleSeconds;
        return false;
    }
    s.IdleSeconds = 0;
    switch (s.PanelIndex) {
    case Panel::Menu: s.PanelIndex = Panel::KeyGuide; break;
    case Panel::KeyGuide: s.PanelIndex = Panel::Credits; break;
    case Panel::Credits: s.PanelIndex = Panel::Menu; break;
    }
    return true;
}

void titleStartUp(TitleState& s, ProgramValues& pv)
{
    // A ContinueLimit of 0 marks the first start; later loads keep the values.
    if (pv.ContinueLimit == 0) {
        pv.ContinueLimit = 1;
        pv.ReverseMode = false;
    }
    s.MenuIndex = 0;
    s.PanelIndex = Panel::Menu;
}

} // namespace frontend
