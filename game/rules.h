#pragma once
// The rules of play that the tick and the key handlers call: spirit fire, blast, items, enemies, and the
// debug panel's kill. They work on PlayState, draw through Canvas and reach the stage flow through PlayHost.

#include "playhost.h"
#include "playstate.h"

namespace game {

// Space key: bursts the spirit fire when one is in flight, else launches one.
void launchOrBurst(PlayState& s, Canvas& c, PlayHost& host);
void launchFire(PlayState& s, PlayHost& host);
void burstFire(PlayState& s, Canvas& c, PlayHost& host);

// Tick steps, in the order the tick calls them.
void itemStep(PlayState& s, Canvas& c, PlayHost& host);
void fireStep(PlayState& s, Canvas& c);
// True when a walking enemy touches the hero and God mode is off (the tick then calls PlayerKill and ends).
bool enemyTouchesHero(const PlayState& s);
void enemyStep(PlayState& s, Canvas& c, PlayHost& host);

// Enemy helpers.
int16_t GetEnemySpd(int16_t kind, bool reverseMode);
int16_t GetEnemyMoveType(int16_t kind);
int16_t GetHakaDr(const PlayState& s, int j); // 1..4, or 0 when the grave has no way out
int16_t GetNextDr(PlayState& s, int id);      // 0..4

// Debug panel: the KILL label.
void killAllWalking(PlayState& s);

} // namespace game
