// SPDX-License-Identifier: GPL-3.0-or-later
#include "tick.h"

#include "hero.h"
#include "rules.h"

namespace game {

void eraseFigures(const PlayState& s, Canvas& c)
{
    // Old positions are used here, because the blocks drawn last tick are the ones to remove; each
    // mover covers 31 x 31.
    c.erase(16 * s.HeroOldX, 16 * s.HeroOldY, 31, 31);
    c.erase(16 * s.FireOldX, 16 * s.FireOldY, 31, 31);
    // i stays below EnemySlots even if LastEnemy runs past it.
    for (int i = 0; i <= s.LastEnemy && i < EnemySlots; ++i) {
        const Enemy& e = s.Enemies[i];
        if (e.State != 0 && e.State != 80)
            c.erase(16 * e.OldX, 16 * e.OldY, 31, 31);
    }
}

TickEnd gameTick(PlayState& s, Canvas& c, PlayHost& host)
{
    // TickCount cycles through 0..59, and the 60th increment wraps it back to 0.
    if (++s.TickCount == 60)
        s.TickCount = 0;
    eraseFigures(s, c);
    itemStep(s, c, host);
    heroStep(s, c, host);
    if (s.FireOn)
        fireStep(s, c);
    // The touch is checked after the hero and the fire have moved but before the enemies move, so
    // a hero stepping into an enemy dies in this tick.
    if (enemyTouchesHero(s)) {
        host.killHero();
        return TickEnd::HeroKilled;
    }
    enemyStep(s, c, host);
    c.screen.refresh();
    return TickEnd::Complete;
}

} // namespace game
