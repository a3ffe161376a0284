// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/keys.h"

#include "platform/media/bindings.h"

#include <QKeyEvent>

namespace platform {

int shiftState(Qt::KeyboardModifiers m)
{
    // The bits are added: Shift with Alt gives 1 + 4 = 5.
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

int classicKeyCode(int k, Qt::KeyboardModifiers m)
{
    // Number-pad digits are checked before plain digits. So pad 5 gives 96 + 5 = 101, while the 5
    // above the letters gives 53.
    if (m & Qt::KeypadModifier) {
        if (k >= Qt::Key_0 && k <= Qt::Key_9)
            return key::Pad0 + (k - Qt::Key_0);
    }
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return 65 + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return 48 + (k - Qt::Key_0);
    // F1 to F12 give 112 to 123.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
        return key::F1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Left: return key::Left;
    case Qt::Key_Up: return key::Up;
    case Qt::Key_Right: return key::Right;
    case Qt::Key_Down: return key::Down;
    case Qt::Key_Space: return key::Space;
    // Return and the pad's Enter give the same code.
    case Qt::Key_Return:
    case Qt::Key_Enter: return key::Enter;
    case Qt::Key_Escape: return key::Esc;
    case Qt::Key_Shift: return key::Shift;
    case Qt::Key_Control: return key::Ctrl;
    case Qt::Key_Alt: return key::Alt;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Home: return 36;
    case Qt::Key_End: return 35;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_Clear: return 12;
    // Every key not handled above shares key::Other, so such keys cannot be told apart by code.
    default: return key::Other;
    }
}

namespace {
KeyInput bound(const QKeyEvent* e)
{
    const int shift = shiftState(e->modifiers());
    const int natural = classicKeyCode(e->key(), e->modifiers());
    // The binding lookup gets both the key's physical identity and its classic code. The shift
    // state is passed on unchanged.
    return {activeBindings().gameCode(physicalKey(e), natural, shift), shift};
}
} // namespace

KeyInput keyDown(const QKeyEvent* e)
{
    return bound(e);
}

KeyInput keyDownAsTyped(const QKeyEvent* e)
{
    // Bindings are skipped: the result depends only on Qt's key and modifiers.
    return {classicKeyCode(e->key(), e->modifiers()), shiftState(e->modifiers())};
}

bool keyUp(const QKeyEvent* e, KeyInput& out)
{
    // out is left as it was when false is returned.
    if (e->isAutoRepeat())
        return false;
    out = bound(e);
    return true;
}

} // namespace platform
