// SPDX-License-Identifier: GPL-3.0-or-later
#include "eventlist.h"

#include "platform/bindings.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QVBoxLayout>

namespace replay {

EventList::EventList(QWidget* screen) : QWidget(screen, Qt::Window)
{
    setObjectName(QStringLiteral("EventList"));
    setWindowTitle(QCoreApplication::translate("Replays", "出来事"));
    auto* layout = new QVBoxLayout(this);
    list_ = new QListWidget(this);
    list_->installEventFilter(this);
    layout->addWidget(list_);
    resize(320, 360);
}

void EventList::setEvents(const std::vector<RunEvent>& events)
{
    events_ = events;
    list_->clear();
    for (const RunEvent& e : events_)
        list_->addItem(runEventText(e));
}

void EventList::open(int64_t tick)
{
    int row = 0;
    for (size_t i = 0; i < events_.size(); ++i)
        if (events_[i].tick <= tick)
            row = int(i);
    list_->setCurrentRow(events_.empty() ? -1 : row);
    show();
    raise();
    activateWindow();
    list_->setFocus();
}

void EventList::jump()
{
    const int row = list_->currentRow();
    if (row < 0 || row >= int(events_.size()))
        return;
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

// The arrows are the list's own; the player's keys (and so a pad's D-pad and A) stand for them.
bool EventList::handleKey(const QKeyEvent* e)
{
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
    const int key = platform::standardKeyOf(e);
    switch (key) {
    case Qt::Key_Space:
        jump();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (key == e->key())
            return false;
        list_->setCurrentRow(std::clamp(list_->currentRow() + (key == Qt::Key_Up ? -1 : 1), 0,
                                        std::max(0, list_->count() - 1)));
        return true;
    default:
        return false;
    }
}

} // namespace replay
