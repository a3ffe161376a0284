// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two random generators and today's date.

#include <QDate>
#include <QString>
#include <cstdint>

namespace platform {

class Random {
public:
    void seed(uint32_t seed);
    void seedFromTimeOfDay();
    float next();             // uniform in [0, 1)
    int16_t below(int n);     // whole part of n times next()
    // Where the sequence stands: for comparing two runs, and so a recorded game can start its draws
    // exactly where they began.
    uint64_t state() const { return state_; }
    void setState(uint64_t state) { state_ = state; }

private:
    uint64_t state_ = 0x853c49e6748fea9bULL;
};

// The rules' generator: everything a recorded game must draw again the same way (enemy set-up, moves,
// rises, items). A recording holds its state and nothing else of chance.
Random& rnd();
// The decoration generator: pictures chosen only for the eye (grass and path cells, title
// flames, the editor's texture). Drawing from it never changes the game, so a purely visual change never
// breaks a recording.
Random& decorationRnd();

// Today as "yy/mm/dd". Tests may fix the day.
QString todayText();
void setToday(QDate day); // an invalid date goes back to the system clock

} // namespace platform
