// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list of a watched run's events (stage starts and clears, deaths, items, chains of kills), laid over
// the play screen: up and down choose, Enter or Space jumps there, Esc or the list's key again closes it.
// It lives inside the screen it covers, so it goes full screen with it and needs no keyboard of its own:
// the watcher hands it the keys while it shows.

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
    // A key while the list shows; true when the list took it.
    bool handleKey(const QKeyEvent* e);

    // Heard with the tick of the event chosen; the list closes.
    std::function<void(int64_t tick)> onJump;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void jump();
    void move(int by);

    std::vector<RunEvent> events_;
    QListWidget* list_;
};

} // namespace replay
