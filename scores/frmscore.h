// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hall of fame "栄誉の殿堂": the ten best scores, the new entry's row pulsing in cyan, and a blinking
// "HIT ANY KEY" that leads back to the title.

#include "pulse.h"

#include "platform/timer.h"

#include <QWidget>
#include <array>

class QLabel;

class FrmScore : public QWidget {
    Q_OBJECT
public:
    explicit FrmScore(QWidget* parent = nullptr);

    // Start-up: takes the title's place, reads the score file and fills the rows. NewRank is the row of the
    // entry just made, which pulses until the window is left, or 0 when opened from the title's menu.
    // Show it afterwards.
    void load(int16_t newRank = 0);

    QLabel* rankCell(int rank) const { return LbRank[rank]; }
    QLabel* scoreCell(int rank) const { return LbScore[rank]; }
    QLabel* nameCell(int rank) const { return LbName[rank]; }
    QLabel* dateCell(int rank) const { return LbDate[rank]; }
    QLabel* anyKeyLabel() const { return LbAnyKey; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void highlight();
    void leave();
    void setRowColour(int rank, const QColor& c);

    QLabel* LbTitle = nullptr;
    QLabel* LbAnyKey = nullptr;
    std::array<QLabel*, 11> LbRank{}, LbScore{}, LbName{}, LbDate{};
    platform::Timer Timer1{100};
    platform::Timer Timer2{1000};
    QFont rowFont_;
    QFont kanaNameFont_; // for names in half-width katakana
    scores::Pulse pulse_;
    bool leaving_ = false;
    int16_t NewRank = 0;
    bool afterEntry_ = false; // opened by a ranking entry rather than from the title's menu
};
