// SPDX-License-Identifier: GPL-3.0-or-later
#include "besidewindow.h"

#include <algorithm>

namespace editor {

QPoint besideOnScreen(const QRect& parent, const QSize& child, const QRect& available, int gap)
{
    int x = parent.right() + 1 + gap;
    if (x + child.width() - 1 > available.right()) {
        const int left = parent.left() - gap - child.width();
        x = left >= available.left() ? left : available.right() + 1 - child.width();
    }
    // A screen smaller than the window: its top-left corner stays reachable.
    x = std::max(available.left(), x);
    const int y = std::max(available.top(), std::min(parent.top(), available.bottom() + 1 - child.height()));
    return {x, y};
}

} // namespace editor
