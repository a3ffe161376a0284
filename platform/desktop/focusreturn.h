// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When a window or dialog closes, the window that opened it takes the keyboard (and so the pad) again; a
// window shown while no window of the game has the keyboard takes it. Without a window manager nothing
// else would hand the focus on, and the next keys would reach no window.

class QObject;

namespace platform {

// Installs the watcher on the application object; owned by it.
void installFocusReturn();
// The watcher itself, for a test that installs it on its own.
QObject* makeFocusReturn(QObject* parent);

} // namespace platform
