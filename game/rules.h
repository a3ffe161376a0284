// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of play that the tick and the key handlers call: spirit fire, blast, items, enemies, and the
// debug panel's kill. They work on PlayState, draw through Canvas and reach the stage flow through PlayHost.

#include "playhost.h"
#include "playstate.h"

namespace game {

// Space key: bursts the spirit fire when one is in flight, else launches one.
void launchOrBurst(PlayState& s, Canvas& c, PlayHost& host);
void launchFire(PlayState& s, PlayHost& host);
// Each growth and shrink step that changes the screen is held there through host.holdFrame(); a burst
// whose screen closed during a hold stops there, before the kill pass.
void burstFire(PlayState& s, Canvas& c, PlayHost& host);

// Tick steps, in the order the tick calls them.
void itemStep(PlayState& s, Canvas& c, PlayHost& host);
void fireStep(PlayState& s, Canvas& c);
// True when a walking enemy touches the hero and God mode is off (the tick then calls killHero and ends).
bool enemyTouchesHero(const PlayState& s);
// Steps every slot in use, 0..LastEnemy in order.
void enemyStep(PlayState& s, Canvas& c, PlayHost& host);
// Steps the one slot id: advances it on its speed ticks, only redraws it on the others.
void enemyStepOne(PlayState& s, Canvas& c, PlayHost& host, int id);

// Enemy helpers.
int16_t GetEnemySpd(int16_t kind, bool reverseMode);
int16_t GetEnemyMoveType(int16_t kind);
int16_t graveExitDirection(const PlayState& s, int j); // 1..4, or 0 when the grave has no way out
int16_t nextEnemyDirection(PlayState& s, int id);      // 0..4
// The chance that dormant slot id rises on one of its speed ticks.
float riseChance(const PlayState& s, int id);
// Lifts dormant slot id out of a random grave. False, with nothing changed but the random draws, when the
// stage has no grave or the chosen grave has no open side.
bool riseEnemy(PlayState& s, int id);

// Blast helpers.
// How far each arm of a blast at (fx, fy) reaches: 1 plus the steps it grew, as the growth counts them.
struct BlastArms {
    int16_t up = 1, right = 1, down = 1, left = 1;
};
BlastArms measureBlast(const Field& f, int fx, int fy, int power);

// A burst shown one step at a time, for a screen that keeps each step for the eye between calls and lets
// time pass meanwhile: begin() plays the beep and measures the arms; showNext() draws and refreshes the
// next growth or shrink step that changes the screen, false once none is left; finish() wipes the centre
// and runs the kill pass with everything after it.
class BurstSteps {
public:
    void begin(PlayState& s, PlayHost& host);
    bool showNext(Canvas& c);
    void finish(PlayState& s, Canvas& c, PlayHost& host);

private:
    BlastArms arms_;
    int fx_ = 0, fy_ = 0, power_ = 0;
    int step_ = 0;
};
// Item tier of a chain: 0 below 4 (no item), then 1..5.
int16_t itemTier(int chain);

// Items: Power after picking up an item of this kind.
int16_t powerAfterItem(int16_t power, int16_t kind);

// Debug panel: the KILL label.
void killAllWalking(PlayState& s);

// The slots in use as a loop bound, kept within the table whatever LastEnemy says.
inline int lastSlot(const PlayState& s)
{
    return s.LastEnemy < 0 ? -1 : (s.LastEnemy >= EnemySlots ? EnemySlots - 1 : s.LastEnemy);
}

} // namespace game
