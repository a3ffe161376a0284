// SPDX-License-Identifier: GPL-3.0-or-later
#include "watchoverlay.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <QCoreApplication>

namespace replay {

WatchOverlay::WatchOverlay(QWidget* screen) : QWidget(screen)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("WatchOverlay"));
}

void WatchOverlay::show(const ViewState& v, bool practice)
{
    v_ = v;
    practice_ = practice;
    if (QWidget* p = parentWidget())
        setGeometry(0, p->height() - Height, p->width(), Height);
    QWidget::show();
    raise();
    update();
}

QString WatchOverlay::caption() const
{
    if (practice_)
        return QCoreApplication::translate("Replays", "練習中（記録されます・ランキングなし・窓を閉じると終わります）");
    QString text = speedText(v_.speed);
    if (v_.paused)
        text += QCoreApplication::translate("Replays", "　一時停止（→ 1 コマ）");
    //: The key line along the bottom of a watched replay.
    return text + QCoreApplication::translate("Replays", "　Space 停止　↑↓ 速さ　PgUp PgDn 前後へ　Home 最初から　Enter 交代　Esc 終わる");
}

QRect WatchOverlay::captionRect() const
{
    return QRect(4, 4, width() - PadWidth - 8, Height - 4);
}

QFont WatchOverlay::captionFont() const
{
    QFont f = font();
    const QString text = caption();
    for (int size = 11; size >= 8; --size) {
        f.setPixelSize(size);
        if (QFontMetrics(f).horizontalAdvance(text) <= captionRect().width())
            break;
    }
    return f;
}

void WatchOverlay::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 170));
    // The position: a thin bar along the top edge.
    const int total = int(std::max<int64_t>(1, v_.totalTicks));
    const int barWidth = int(int64_t(width()) * std::min<int64_t>(v_.tick, total) / total);
    p.fillRect(0, 0, width(), 3, QColor(70, 70, 70));
    p.fillRect(0, 0, barWidth, 3, practice_ ? QColor(80, 200, 120) : QColor(230, 60, 60));

    p.setFont(captionFont());
    p.setPen(Qt::white);
    p.drawText(captionRect(), Qt::AlignVCenter | Qt::AlignLeft, caption());
    const int padWidth = PadWidth;

    // The pad: four arrows round a centre, and the space key beside them, lit while held.
    const int cell = 5, x0 = width() - padWidth, y0 = 5;
    const QPoint at[PadKeys] = {{x0, y0 + cell}, {x0 + cell, y0}, {x0 + 2 * cell, y0 + cell},
                                {x0 + cell, y0 + 2 * cell}, {x0 + 4 * cell, y0 + cell}};
    for (int k = 0; k < PadKeys; ++k) {
        const QRect r(at[k], QSize(k == PadSpace ? 4 * cell : cell - 1, cell - 1));
        p.fillRect(r, v_.held[size_t(k)] ? QColor(255, 220, 60) : QColor(90, 90, 90));
    }
}

} // namespace replay
