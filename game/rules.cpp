// Placeholder bodies until the rules of fire, blast, items and enemies land.
#include "rules.h"

namespace game {

// Chooses by FireOn: with a fire in flight, Space bursts it and only the burst draws on the
// canvas; otherwise Space launches a new one.
void launchOrBurst(PlayState& s, Canvas& c, PlayHost& host)
{
    if (s.FireOn)
        burstFire(s, c, host);
    else
        launchFire(s, host);
}
void launchFire(PlayState&, PlayHost&) {}
void burstFire(PlayState&, Canvas&, PlayHost&) {}
void itemStep(PlayState&, Canvas&, PlayHost&) {}
void fireStep(PlayState&, Canvas&) {}
bool enemyTouchesHero(const PlayState&) { return false; }
void enemyStep(PlayState&, Canvas&, PlayHost&) {}
int16_t GetEnemySpd(int16_t kind, bool reverseMode)
{
    // Speed counts ticks per step, so a lower entry is faster; a kind outside 0..6 takes kind 0's
    // value, 5. Reverse mode lowers each value by 1 but not below 1: kind 4 goes from 2 to 1, and
    // kind 6 stays at 1.
    static const int16_t normal[7] = {5, 4, 3, 3, 2, 4, 1};
    const int16_t v = normal[kind < 0 || kind > 6 ? 0 : kind];
    return reverseMode && v > 1 ? int16_t(v - 1) : v;
}
int16_t GetEnemyMoveType(int16_t kind)
{
    // With the MoveType codes, kinds 1 and 5 are straight runners, kind 2 is a wanderer, and the
    // rest, as well as any kind out of range, are wall followers.
    static const int16_t types[7] = {0, 1, 2, 0, 0, 1, 0};
    return types[kind < 0 || kind > 6 ? 0 : kind];
}
int16_t GetHakaDr(const PlayState&, int) { return 0; }
int16_t GetNextDr(PlayState&, int) { return 0; }
void killAllWalking(PlayState&) {}

} // namespace game
