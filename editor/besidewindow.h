// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a small window opens beside the editor: to its right when that fits on the screen, else to its
// left, else inside the screen over the editor's edge. Never off the screen that shows the editor.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace editor {

// parent and the result are outer (frame) geometry; available is the screen's free area.
QPoint besideOnScreen(const QRect& parent, const QSize& child, const QRect& available, int gap = 4);

} // namespace editor
