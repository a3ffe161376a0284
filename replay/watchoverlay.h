// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a watched recording shows over the play screen: a thin bar with the position and the speed, and a
// small pad with the keys the player held at that moment. It takes no mouse or keys.

#include "player.h"

#include <QWidget>

namespace replay {

class WatchOverlay : public QWidget {
public:
    explicit WatchOverlay(QWidget* screen);
    void show(const ViewState& v, bool practice);
    const ViewState& shown() const { return v_; }
    // The text of the bar, as drawn: the speed, and what the watcher can do now.
    QString caption() const;
    // Where the caption is drawn, and the font it is drawn in: 11 pixels, or smaller down to 8 where the
    // caption would not fit (a long line while paused, or a longer language).
    QRect captionRect() const;
    QFont captionFont() const;

    static constexpr int Height = 22;
    static constexpr int PadWidth = 60; // the small pad at the right end

protected:
    void paintEvent(QPaintEvent*) override;

private:
    ViewState v_;
    bool practice_ = false;
};

} // namespace replay
