// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/random.h"

#include <QTime>

namespace platform {

void Random::seed(uint32_t s)
{
    // Multiplying first spreads neighbouring seeds such as 1, 2 and 3 across all 64 bits before
    // the xor. Seed 0 gives the same state as a fresh generator.
    state_ = 0x853c49e6748fea9bULL ^ (uint64_t(s) * 0x9e3779b97f4a7c15ULL);
    // One draw is thrown away, so the first value returned comes from an advanced state.
    next();
}

void Random::seedFromTimeOfDay()
{
    seed(uint32_t(QTime::currentTime().msecsSinceStartOfDay()));
}

float Random::next()
{
    // PCG-XSH-RR, 24 bits of it so every value fits a float exactly and stays below 1.
    const uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
    const uint32_t xorshifted = uint32_t(((old >> 18u) ^ old) >> 27u);
    const uint32_t rot = uint32_t(old >> 59u);
    const uint32_t r = (xorshifted >> rot) | (xorshifted << ((-rot) & 31));
    // r >> 8 keeps 24 bits, 0 to 16777215. Dividing by 16777216 makes the largest value
    // 16777215/16777216, so 1.0 never comes out.
    return float(r >> 8) * (1.0f / 16777216.0f);
}

int16_t Random::below(int n)
{
    // The float product is truncated, so below(6) gives 0 to 5.
    return int16_t(float(n) * next());
}

Random& rnd()
{
    static Random r;
    return r;
}

Random& decorationRnd()
{
    static Random r;
    return r;
}

namespace {
QDate g_today;
}

QString todayText()
{
    // A default-constructed date is invalid, so until setToday() is given a valid day, the system
    // clock decides.
    const QDate d = g_today.isValid() ? g_today : QDate::currentDate();
    return d.toString(QStringLiteral("yy/MM/dd"));
}

void setToday(QDate day)
{
    g_today = day;
}

} // namespace platform
