// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hall of fame "栄誉の殿堂": the ten best scores, the new entry's row pulsing in cyan, and a blinking
// "HIT ANY KEY" that leads back to the title.

#include "pulse.h"

#include "platform/core/timer.h"

#include <QWidget>
#include <array>

class QLabel;

class HallOfFame : public QWidget {
    Q_OBJECT
public:
    explicit HallOfFame(QWidget* parent = nullptr);

    // Start-up: takes the title's place, reads the score file and fills the rows. newRank_ is the row of the
    // entry just made, which pulses until the window is left, or 0 when opened from the title's menu.
    // Show it afterwards.
    void load(int16_t newRank = 0);

    QLabel* rankCell(int rank) const { return rankCells_[rank]; }
    QLabel* scoreCell(int rank) const { return scoreCells_[rank]; }
    QLabel* nameCell(int rank) const { return nameCells_[rank]; }
    QLabel* dateCell(int rank) const { return dateCells_[rank]; }
    QLabel* anyKeyLabel() const { return anyKey_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void highlight();
    void leave();
    void setRowColour(int rank, const QColor& c);

    QLabel* title_ = nullptr;
    QLabel* anyKey_ = nullptr;
    std::array<QLabel*, 11> rankCells_{}, scoreCells_{}, nameCells_{}, dateCells_{};
    platform::Timer pulseTimer_{100};
    platform::Timer idleTimer_{1000};
    QFont rowFont_;
    QFont kanaNameFont_; // for names in half-width katakana
    scores::Pulse pulse_;
    bool leaving_ = false;
    int16_t newRank_ = 0;
    bool afterEntry_ = false; // opened by a ranking entry rather than from the title's menu
};
