// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/keys.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace platform;

TEST(Keys, classicCodes)
{
    // Each case pairs a Qt key and its modifiers with the classic key code expected for it.
    struct Case { int qt; Qt::KeyboardModifiers mods; int code; };
    // Keypad digits get their own codes (Key_8 with KeypadModifier gives 104, without it 56), and
    // a letter keeps its code whatever modifiers are held, so Ctrl+Shift+G gives 71.
    const Case cases[] = {
        {Qt::Key_Left, {}, 37}, {Qt::Key_Up, {}, 38}, {Qt::Key_Right, {}, 39}, {Qt::Key_Down, {}, 40},
        {Qt::Key_8, Qt::KeypadModifier, 104}, {Qt::Key_2, Qt::KeypadModifier, 98},
        {Qt::Key_0, Qt::KeypadModifier, 96}, {Qt::Key_8, {}, 56}, {Qt::Key_Space, {}, 32},
        {Qt::Key_Return, {}, 13}, {Qt::Key_Escape, {}, 27}, {Qt::Key_F1, {}, 112},
        {Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier, 71}, {Qt::Key_Shift, {}, 16},
        {Qt::Key_Control, {}, 17}, {Qt::Key_Alt, {}, 18},
    };
    for (const Case& c : cases)
        EXPECT_EQ(classicKeyCode(c.qt, c.mods), c.code) << c.qt;
    // shiftState packs the modifiers as bits, Shift 1, Control 2, Alt 4: Shift and Control give 3,
    // all three give 7.
    EXPECT_EQ(shiftState(Qt::ShiftModifier | Qt::ControlModifier), 3);
    EXPECT_EQ(shiftState(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), 7);
}

TEST(Keys, autoRepeatReleaseIsNotAKeyUp)
{
    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, QString(), true);
    QKeyEvent realRelease(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, QString(), false);
    QKeyEvent repeatPress(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true);
    // keyUp answers false for the auto-repeated release and true for the real one, writing the
    // key's code 37 into in.
    KeyInput in;
    EXPECT_FALSE(keyUp(&repeatRelease, in));
    EXPECT_TRUE(keyUp(&realRelease, in));
    EXPECT_EQ(in.code, 37);
    EXPECT_EQ(keyDown(&repeatPress).code, 37); // a held key keeps sending key-downs
}
