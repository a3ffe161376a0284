// SPDX-License-Identifier: GPL-3.0-or-later
#include "hero.h"

#include "platform/media/keys.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace key = platform::key;

namespace {

enum class Way { Left, Up, Right, Down };

// Shift, Ctrl and Alt together turn only the spirit fire.
int16_t walkAmount(int shift)
{
    // Shift, Ctrl and Alt are 1, 2 and 4, so only all three held sum to 7 and give a step of 0;
    // Shift alone (1) or Ctrl alone (2) still walks one cell.
    return shift == 7 ? 0 : 1;
}

// Sets one axis and zeroes the other, so the hero never moves diagonally; the fire always gets a
// unit direction, even when the hero's step is 0.
void steer(PlayState& s, Way w, int16_t amount)
{
    switch (w) {
    case Way::Left: s.HeroDy = 0; s.HeroDx = int16_t(-amount); s.FireDy = 0; s.FireDx = -1; break;
    case Way::Up: s.HeroDx = 0; s.HeroDy = int16_t(-amount); s.FireDx = 0; s.FireDy = -1; break;
    case Way::Right: s.HeroDy = 0; s.HeroDx = amount; s.FireDy = 0; s.FireDx = 1; break;
    case Way::Down: s.HeroDx = 0; s.HeroDy = amount; s.FireDx = 0; s.FireDy = 1; break;
    }
}

// Arrow keys and keypad 4, 8, 6 and 2 map to a direction; any other key returns false and leaves w
// untouched.
bool wayOf(int code, Way& w)
{
    switch (code) {
    case key::Left: case key::Pad4: w = Way::Left; return true;
    case key::Up: case key::Pad8: w = Way::Up; return true;
    case key::Right: case key::Pad6: w = Way::Right; return true;
    case key::Down: case key::Pad2: w = Way::Down; return true;
    default: return false;
    }
}

// Returns the flag by reference, so callers can set it or test it; Down breaks out of the switch
// to reach the final return.
int16_t& heldFlag(PlayState& s, Way w)
{
    switch (w) {
    case Way::Left: return s.HeldLeft;
    case Way::Up: return s.HeldUp;
    case Way::Right: return s.HeldRight;
    case Way::Down: break;
    }
    return s.HeldDown;
}

} // namespace

KeyAction heroKeyDown(PlayState& s, int code, int shift)
{
    Way w;
    // The last direction pressed takes over at once, while earlier held keys keep their flags for
    // heroKeyUp to resume.
    if (wayOf(code, w)) {
        heldFlag(s, w) = 1;
        steer(s, w, walkAmount(shift));
        return KeyAction::None;
    }
    // Exact match: Shift+Ctrl+Alt sums to 7, not 3, and does not toggle.
    constexpr int ShiftAndCtrl = key::ShiftHeld | key::CtrlHeld;
    if (code == key::Space || code == key::Pad0)
        return KeyAction::LaunchOrBurst;
    if (code == key::LetterG && shift == ShiftAndCtrl)
        return KeyAction::ToggleGod;
    if (code == key::LetterI && shift == ShiftAndCtrl)
        return KeyAction::ToggleDebugInfo;
    return KeyAction::None;
}

void heroKeyUp(PlayState& s, int code, int shift)
{
    Way w;
    if (wayOf(code, w))
        heldFlag(s, w) = 0;
    const int16_t amount = walkAmount(shift);
    // The released key's flag is already cleared, so it cannot be resumed; the step uses the shift
    // state at release.
    for (Way resume : {Way::Down, Way::Left, Way::Right, Way::Up}) {
        if (heldFlag(s, resume)) {
            steer(s, resume, amount);
            return;
        }
    }
    s.HeroDx = 0;
    s.HeroDy = 0;
}

void releaseHeldKeys(PlayState& s)
{
    s.HeldDown = s.HeldLeft = s.HeldRight = s.HeldUp = 0;
    s.HeroDx = 0;
    s.HeroDy = 0;
}

void heroStep(PlayState& s, Canvas& c, PlayHost& host)
{
    // Clamping keeps the target on the field: at HeroX 0 with HeroDx -1 the target stays 0.
    const int16_t tx = int16_t(std::clamp(s.HeroX + s.HeroDx, 0, FieldColumns - 1));
    const int16_t ty = int16_t(std::clamp(s.HeroY + s.HeroDy, 0, FieldRows - 1));
    if (s.field.heroFits(tx, ty)) {
        s.HeroX = s.HeroOldX = tx;
        s.HeroY = s.HeroOldY = ty;
    }

    // Vertical movement wins the facing; with no movement the last facing stays.
    if (s.HeroDy < 0)
        s.HeroDir = 0;
    else if (s.HeroDy > 0)
        s.HeroDir = 2;
    else if (s.HeroDx > 0)
        s.HeroDir = 1;
    else if (s.HeroDx < 0)
        s.HeroDir = 3;

    // steer keeps one axis at zero, so a nonzero sum means the hero is moving.
    if (s.HeroDx + s.HeroDy != 0) {
        // Only stages with warp zones animate a walking hero.
        if (s.field.WarpOn) {
            s.HeroPhase += 0.5f;
            const Cell* to = nullptr;
            // Checked after the move, so stepping onto either warp end lands on the other.
            if (s.HeroX == s.field.Warps[0].x && s.HeroY == s.field.Warps[0].y)
                to = &s.field.Warps[1];
            else if (s.HeroX == s.field.Warps[1].x && s.HeroY == s.field.Warps[1].y)
                to = &s.field.Warps[0];
            if (to) {
                host.playSound(QStringLiteral("beLL.wav"));
                s.HeroX = s.HeroOldX = to->x;
                s.HeroY = s.HeroOldY = to->y;
            }
        }
    } else {
        s.HeroPhase += 0.125f;
    }
    // Wraps the phase into [0, 2): for example 2.375 rounds to 2, and 2 % 2 gives 0.
    if (s.HeroPhase >= 2)
        s.HeroPhase = float(int(std::nearbyint(s.HeroPhase)) % 2);

    const int px = 16 * s.HeroX, py = 16 * s.HeroY;
    if (s.HeroDead == 1) {
        c.screen.copyFrom(c.sheets.heroAtRest, 0, 33, 31, 31, px, py);
        return;
    }
    const int f = int(s.HeroPhase);
    const int col = 33 * s.HeroDir;
    // Each facing has a 33-pixel column. Picture rows start at 0, or at 66 in god mode, and mask
    // rows start at 132. Facing 1, frame 1, no god mode draws the picture at (33, 33) with the
    // mask at (33, 165).
    c.drawMasked(c.sheets.heroSheet, col, (s.GodMode ? 66 : 0) + 33 * f, col, 132 + 33 * f, 31, 31, px, py);
}

} // namespace game
