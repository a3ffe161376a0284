// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Game controllers as keys. A pad's D-pad and left stick are the directions, its fire button (A unless
// the player chose another, bindings.h) is the spirit fire, its pause button (Start) pause and its back
// button (B) Esc. Back (Select) opens the settings as F2 does and the left shoulder button the recorded
// games as F3 does, unless the player gave that button a role. Each press and release becomes the key event of the player's first key for it, as the
// keyboard would give it to the window that has the keyboard focus. So every screen is driven by a
// pad without knowing of pads. Pads may come and go at any time.
//
// Only SDL's game-controller subsystem is used, never its video: SDL opens no window and needs no video
// driver. Without a pad the layer only looks for one now and then, so an idle program stays idle.

#include "platform/core/timer.h"

#include <memory>

namespace platform {

class Gamepads {
public:
    // Starts SDL's game-controller subsystem. When that fails the layer stays inert: keyboard only.
    Gamepads();
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    bool available() const;
    int padCount() const;
    // Takes what SDL has to say now: pads plugged in or out, buttons, stick and D-pad. Runs by itself
    // on a timer; tests call it on the virtual clock.
    void poll();

    // How often SDL is asked: seldom while no pad is present, at the pace of a frame while one is.
    static constexpr int IdlePollMs = 750;
    static constexpr int PadPollMs = 16;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
    Timer pollTimer_{IdlePollMs, false};
};

} // namespace platform
