// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/gauge.h"

#include <QPainter>
#include <algorithm>

namespace platform {

Gauge::Gauge(QWidget* parent)
    : QWidget(parent)
{
    // Paints every pixel of its rectangle in paintEvent, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Gauge::setFloodPercent(int percent)
{
    // A value outside the range is shown at its edge: 140 shows as 100%.
    percent_ = std::clamp(percent, 0, 100);
    // Painted at once rather than on a later pass of the event loop.
    repaint();
}

void Gauge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, QColor(192, 192, 192));
    p.setPen(QColor(128, 128, 128));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(Qt::white);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    const QRect inner = r.adjusted(2, 2, -2, -2);
    // The bar's width rounds down: an inner width of 150 at 37% gives 55 pixels.
    p.fillRect(QRect(inner.topLeft(), QSize(inner.width() * percent_ / 100, inner.height())), QColor(0, 0, 160));
    // From half full, the blue bar reaches the centred text, so the text turns white.
    p.setPen(percent_ >= 50 ? Qt::white : Qt::black);
    p.drawText(inner, Qt::AlignCenter, QStringLiteral("%1%").arg(percent_));
}

} // namespace platform
