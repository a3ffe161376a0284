// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a watched recording shows over the play screen: a thin bar with the position, the stage, the time
// and the play tick, the keys of the watcher, and a small pad with the keys the player held at that
// moment. A click or a drag on the position line moves the recording there; keys it leaves to the watcher.

#include "player.h"

#include <QWidget>
#include <functional>
#include <vector>

namespace replay {

class WatchOverlay : public QWidget {
public:
    explicit WatchOverlay(QWidget* screen);
    void show(const ViewState& v, bool practice);
    const ViewState& shown() const { return v_; }
    // The position line: stage, time of play and play tick.
    QString positionText() const;
    QRect positionRect() const;
    // The key line, as drawn: the speed, and what the watcher can do now, with the keys bound now.
    QString caption() const;
    // Where the caption is drawn, and the font it is drawn in: 11 pixels, or smaller down to 8 where the
    // caption would not fit (a long line while paused, or a longer language).
    QRect captionRect() const;
    QFont captionFont() const;
    // The play tick a click at x on the position line stands for.
    int64_t tickAt(int x) const;

    // Heard when the watcher clicks or drags on the position line, with the tick asked for.
    std::function<void(int64_t tick)> onSeek;

    static constexpr int Height = 36;
    static constexpr int PadWidth = 60; // the small pad at the right end

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void seekTo(int x);

    ViewState v_;
    bool practice_ = false;
};

// During a practice, where the hero of the recording it branched from stood at the same play tick: a
// faint figure over the field, so the player sees where their game and the recording part.
class SourceGhost : public QWidget {
public:
    // field: the widget showing the field, a whole multiple of 481 pixels wide.
    explicit SourceGhost(QWidget* field);
    // Cells of the recorded hero after each play tick.
    void setTrack(std::vector<QPoint> cells) { track_ = std::move(cells); }
    // At this play tick of the practice; hidden where the recording has ended.
    void showAt(int64_t tick);
    const std::vector<QPoint>& track() const { return track_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::vector<QPoint> track_;
};

} // namespace replay
