// SPDX-License-Identifier: GPL-3.0-or-later
#include "watchoverlay.h"

#include "replaylist.h"

#include "platform/media/bindings.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <QCoreApplication>

namespace replay {

WatchOverlay::WatchOverlay(QWidget* screen) : QWidget(screen)
{
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("WatchOverlay"));
    setCursor(Qt::PointingHandCursor);
}

void WatchOverlay::show(const ViewState& v, bool practice)
{
    v_ = v;
    practice_ = practice;
    // A practice game is the player's: the mouse passes through to the play screen.
    setAttribute(Qt::WA_TransparentForMouseEvents, practice);
    if (QWidget* p = parentWidget())
        setGeometry(0, p->height() - Height, p->width(), Height);
    QWidget::show();
    raise();
    update();
}

namespace {

// The label of the first key bound to an action: the watcher's keys follow the player's.
QString boundKey(platform::Action a)
{
    for (const platform::PhysicalKey& k : platform::activeBindings().of(a))
        if (!k.isNull())
            return k == platform::PhysicalKey{Qt::Key_Space, false} ? QStringLiteral("Space") : platform::keyLabel(k);
    return QStringLiteral("－");
}

} // namespace

QString WatchOverlay::positionText() const
{
    //: The position line of a watched replay: the stage, the time of play, and the play tick.
    return QCoreApplication::translate("Replays", "ステージ %1　%2　%3 コマ")
        .arg(v_.stage)
        .arg(playLengthText(v_.tick))
        .arg(v_.tick);
}

QString WatchOverlay::caption() const
{
    using platform::Action;
    if (practice_)
        //: %1 is the key that starts the practice again from the same moment.
        return QCoreApplication::translate("Replays", "練習中（記録されます・ランキングなし）　%1 やり直し　窓を閉じると終わります")
            .arg(QStringLiteral("F5"));
    QString text = speedText(v_.speed);
    if (v_.paused)
        text += QCoreApplication::translate("Replays", "　一時停止（%1 1 コマ　%2 1 コマ戻る）")
                    .arg(boundKey(Action::Right), boundKey(Action::Left));
    //: The key line along the bottom of a watched replay. %1 pauses, %2 and %3 change the speed.
    return text + QCoreApplication::translate("Replays", "　%1 停止　%2%3 速さ　PgUp PgDn 前後へ　Home 最初から　Enter 交代　Esc 終わる")
                      .arg(boundKey(Action::Fire), boundKey(Action::Up), boundKey(Action::Down));
}

QRect WatchOverlay::positionRect() const
{
    return QRect(4, 4, width() - PadWidth - 8, 14);
}

QRect WatchOverlay::captionRect() const
{
    return QRect(4, 18, width() - PadWidth - 8, Height - 18);
}

int64_t WatchOverlay::tickAt(int x) const
{
    if (width() <= 0)
        return 0;
    return std::clamp<int64_t>(int64_t(x) * v_.totalTicks / width(), 0, v_.totalTicks);
}

void WatchOverlay::seekTo(int x)
{
    if (!practice_ && onSeek)
        onSeek(tickAt(x));
}

void WatchOverlay::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && e->position().y() < positionRect().bottom())
        seekTo(e->position().toPoint().x());
}

void WatchOverlay::mouseMoveEvent(QMouseEvent* e)
{
    if (e->buttons() & Qt::LeftButton)
        seekTo(e->position().toPoint().x());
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
    if (!practice_)
        p.drawText(positionRect(), Qt::AlignVCenter | Qt::AlignLeft, positionText());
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

SourceGhost::SourceGhost(QWidget* field) : QWidget(field)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("SourceGhost"));
    hide();
}

void SourceGhost::showAt(int64_t tick)
{
    if (tick < 0 || tick >= int64_t(track_.size()) || !parentWidget()) {
        hide();
        return;
    }
    const int k = std::max(1, parentWidget()->width() / 481); // the field's whole-pixel scale
    const QPoint cell = track_[size_t(tick)];
    setGeometry(16 * k * cell.x(), 16 * k * cell.y(), 16 * k, 16 * k);
    show();
    raise();
}

void SourceGhost::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal k = width() / 16.0;
    // A pale figure: a head and a body, half seen through.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 230, 255, 110));
    p.drawEllipse(QRectF(4 * k, 1 * k, 8 * k, 7 * k));
    p.drawRoundedRect(QRectF(3 * k, 7 * k, 10 * k, 8 * k), 3 * k, 3 * k);
    p.setPen(QPen(QColor(255, 255, 255, 170), std::max<qreal>(1, k / 2)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
}

} // namespace replay
