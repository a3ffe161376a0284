#pragma once
// The one random generator and today's date.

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

Random& rnd();

// Today as "yy/mm/dd". Tests may fix the day.
QString todayText();
void setToday(QDate day); // an invalid date goes back to the system clock

} // namespace platform
