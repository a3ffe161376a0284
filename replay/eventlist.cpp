// SPDX-License-Identifier: GPL-3.0-or-later
#include "eventlist.h"

#include "platform/media/bindings.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace replay {

// The list lives inside the screen it covers and starts hidden; the filter sends keys that reach
// the list to handleKey.
EventList::EventList(QWidget* screen) : QWidget(screen)
{
    setObjectName(QStringLiteral("EventList"));
    setAccessibleName(QCoreApplication::translate("Replays", "出来事"));
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    list_ = new QListWidget(this);
    list_->setFocusPolicy(Qt::NoFocus);
    list_->installEventFilter(this);
    layout->addWidget(list_);
    hide();
}

void EventList::setEvents(const std::vector<RunEvent>& events)
{
    // The copy is kept so that a row number maps straight back to its event's tick in jump.
    events_ = events;
    list_->clear();
    for (const RunEvent& e : events_)
        list_->addItem(runEventText(e));
}

void EventList::open(int64_t tick)
{
    // Every event at or before the tick moves the choice, so the last such one wins; with none,
    // row 0. For example, ticks 0, 50 and 120 with open(100) choose row 1.
    int row = 0;
    for (size_t i = 0; i < events_.size(); ++i)
        if (events_[i].tick <= tick)
            row = int(i);
    list_->setCurrentRow(events_.empty() ? -1 : row);
    // Over the field, in its middle: the screen's left 481 pixels (times its scale) are the field.
    if (QWidget* screen = parentWidget()) {
        // The size is capped at 300 by 280 and keeps an 8-pixel margin. On an 800 by 600 screen
        // this gives 300 by 280, placed at y = max(8, 160 - 20) = 140.
        const int width = std::min(screen->width() - 16, 300), height = std::min(screen->height() - 16, 280);
        setGeometry(8, std::max(8, (screen->height() - height) / 2 - 20), width, height);
    }
    show();
    raise();
}

void EventList::jump()
{
    const int row = list_->currentRow();
    // With an empty list the row is -1, so nothing happens.
    if (row < 0 || row >= int(events_.size()))
        return;
    // The list hides before onJump runs, so the handler finds it already closed.
    hide();
    if (onJump)
        onJump(events_[size_t(row)].tick);
}

bool EventList::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == list_ && e->type() == QEvent::KeyPress)
        return handleKey(static_cast<QKeyEvent*>(e));
    return QWidget::eventFilter(watched, e);
}

void EventList::keyPressEvent(QKeyEvent* e)
{
    if (!handleKey(e))
        QWidget::keyPressEvent(e);
}

void EventList::move(int by)
{
    // The row is clamped to the list. From row 3 of 8, PageDown asks for 13 and lands on 7.
    list_->setCurrentRow(std::clamp(list_->currentRow() + by, 0, std::max(0, list_->count() - 1)));
}

// The arrows and the player's keys for them (and so a pad's D-pad and A) choose and jump.
bool EventList::handleKey(const QKeyEvent* e)
{
    // A hidden list takes no keys, so the watcher keeps them.
    if (!isVisible())
        return false;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        jump();
        return true;
    case Qt::Key_Escape:
    case Qt::Key_L:
        hide();
        return true;
    default:
        break;
    }
    // Enter, Esc and L were matched on the raw key above; the rest are matched after
    // standardKeyOf.
    const int key = platform::standardKeyOf(e);
    switch (key) {
    case Qt::Key_Space:
        jump();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        move(key == Qt::Key_Up ? -1 : 1);
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        move(key == Qt::Key_PageUp ? -10 : 10);
        return true;
    case Qt::Key_F3: // a pad's left shoulder, which opened it
        hide();
        return true;
    default:
        return true; // nothing else is the watcher's while the list shows
    }
}

} // namespace replay
