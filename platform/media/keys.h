// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt key events turned into the classic key codes and shift state the game's rules are written in:
// arrows 37-40, number pad 96-105, space 32, Enter 13, Esc 27, F1 112, letters 65-90, digits 48-57,
// Shift 16, Ctrl 17, Alt 18; shift state 1 Shift, 2 Ctrl, 4 Alt, added.

#include <Qt>

class QKeyEvent;

namespace platform {

namespace key {
constexpr int Enter = 13, Shift = 16, Ctrl = 17, Alt = 18, Esc = 27, Space = 32;
constexpr int Left = 37, Up = 38, Right = 39, Down = 40;
constexpr int Pad0 = 96, Pad2 = 98, Pad4 = 100, Pad6 = 102, Pad8 = 104;
constexpr int LetterG = 71, LetterI = 73;
constexpr int F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116;
constexpr int ShiftHeld = 1, CtrlHeld = 2; // the shift state's bits
constexpr int Other = 255; // a key with no classic code of its own
} // namespace key

struct KeyInput {
    int code = 0;
    int shift = 0;
};

int classicKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);
int shiftState(Qt::KeyboardModifiers modifiers);

// A key-down as the game sees it, through the player's bindings (bindings.h); held keys repeat their
// key-down.
KeyInput keyDown(const QKeyEvent* e);
// False for the release events that X11 sends between repeated key-downs: a held key releases once.
bool keyUp(const QKeyEvent* e, KeyInput& out);
// The key as it was typed, for the editor's shortcuts: bindings are for playing.
KeyInput keyDownAsTyped(const QKeyEvent* e);

} // namespace platform
