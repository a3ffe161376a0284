// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list of a watched run's events (stage starts and clears, deaths, items, chains of kills): up and
// down choose, Enter or Space jumps there, Esc or the list's key again closes it.

#include "runsurvey.h"

#include <QWidget>
#include <functional>

class QListWidget;

namespace replay {

class EventList : public QWidget {
public:
    explicit EventList(QWidget* screen);
    void setEvents(const std::vector<RunEvent>& events);
    // Opens with the last event at or before this tick chosen.
    void open(int64_t tick);
    QListWidget* list() const { return list_; }

    // Heard with the tick of the event chosen; the list closes.
    std::function<void(int64_t tick)> onJump;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool handleKey(const QKeyEvent* e);
    void jump();

    std::vector<RunEvent> events_;
    QListWidget* list_;
};

} // namespace replay
