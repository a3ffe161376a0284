// SPDX-License-Identifier: GPL-3.0-or-later
// The one item a big blast may leave: shown for 49 ticks, picked up by standing exactly on it.
#include "rules.h"

#include "spritedraw.h"

#include <algorithm>

namespace game {

namespace {
constexpr int16_t ItemExpiresAt = 50;
constexpr int16_t MaxPower = 18, MinPower = 1;
} // namespace

int16_t powerAfterItem(int16_t power, int16_t kind)
{
    switch (kind) {
    case 1: return std::min<int16_t>(MaxPower, int16_t(power + 2));
    case 2: return std::min<int16_t>(MaxPower, int16_t(power + 3));
    case 3: return std::min<int16_t>(MaxPower, int16_t(power + 5));
    case 4: return std::min<int16_t>(MaxPower, int16_t(power + 10));
    case 5: return MaxPower;
    case 7: return std::max<int16_t>(MinPower, int16_t(power - 2));
    case 8: return std::max<int16_t>(MinPower, int16_t(power - 3));
    case 9: return std::max<int16_t>(MinPower, int16_t(power - 5));
    case 10: return std::max<int16_t>(MinPower, int16_t(power - 10));
    case 11: return MinPower;
    default: return power;
    }
}

void itemStep(PlayState& s, Canvas& c, PlayHost& host)
{
    Item& it = s.item;
    if (it.Age == 0)
        return;
    // An age past the limit (never reached in play) expires too, so a stray value cannot count on forever.
    if (it.Age >= ItemExpiresAt || it.Age < 0) {
        it.Age = 0;
        eraseBlock(c, it.X, it.Y);
        return;
    }
    if (s.HeroX == it.X && s.HeroY == it.Y) {
        if (it.Kind >= 1 && it.Kind <= 5)
            host.playSound(QStringLiteral("hew.wav"));
        else if (it.Kind >= 7 && it.Kind <= 11)
            host.playSound(QStringLiteral("auch.wav"));
        s.Power = powerAfterItem(s.Power, it.Kind);
        it.Age = 0;
        eraseBlock(c, it.X, it.Y);
        return;
    }
    drawOpaque(c, c.sheets.itemPictures, 33 * it.Kind, 0, 31, 31, 16 * it.X, 16 * it.Y);
    it.Age = int16_t(it.Age + 1);
}

} // namespace game
