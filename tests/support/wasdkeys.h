// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rebinding a player most often makes: W, A, S and D walk, J sends the spirit fire; pause as before.

#include "platform/media/bindings.h"

inline platform::KeyBindings wasdAndJ()
{
    using platform::Action;
    using platform::PhysicalKey;
    platform::KeyBindings b = platform::KeyBindings::defaults();
    b.of(Action::Up) = {PhysicalKey{Qt::Key_W}, {}};
    b.of(Action::Down) = {PhysicalKey{Qt::Key_S}, {}};
    b.of(Action::Left) = {PhysicalKey{Qt::Key_A}, {}};
    b.of(Action::Right) = {PhysicalKey{Qt::Key_D}, {}};
    b.of(Action::Fire) = {PhysicalKey{Qt::Key_J}, {}};
    return b;
}
