// SPDX-License-Identifier: GPL-3.0-or-later
#include "outlineshape.h"

#include <QPainter>

namespace editor {

OutlineShape::OutlineShape(QWidget* parent, const QColor& colour, int penWidth)
    : QWidget(parent), colour_(colour), pen_(penWidth)
{
    // Mouse events pass through to the field underneath, so presses and drags still reach it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void OutlineShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    // Draws pen_ one-pixel rings, each one pixel further inside. With pen 2 on a 100 x 50 rect,
    // the rings are 100 x 50 and 98 x 48.
    for (int i = 0; i < pen_; ++i) {
        p.fillRect(r.left() + i, r.top() + i, r.width() - 2 * i, 1, colour_);
        p.fillRect(r.left() + i, r.bottom() - i, r.width() - 2 * i, 1, colour_);
        p.fillRect(r.left() + i, r.top() + i, 1, r.height() - 2 * i, colour_);
        p.fillRect(r.right() - i, r.top() + i, 1, r.height() - 2 * i, colour_);
    }
}

} // namespace editor
