// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pointer events on a scaled screen. At 2x or 3x the window system reports a device pixel as a fraction of
// a window pixel, and Qt rounds that fraction when it finds the widget under the pointer and gives the
// widget its position: the last device pixel of a button, a label or a cell then counts as the next one.
// Installed once, every pointer event reaches the windows at the window pixel the device pixel lies in,
// so every device pixel under a control means that control, at every whole scale.

namespace platform {

void installWholePixelPointer();

} // namespace platform
