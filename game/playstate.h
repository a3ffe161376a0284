// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The play screen's state: every value that the field, the set-up, the tick, the hero, the spirit fire,
// the enemies and the stage flow share. Plain data, so a test can build any situation by hand.

#include "field.h"

#include <array>
#include <cstdint>

namespace game {

constexpr int EnemySlots = 1000;
constexpr int KindCount = 7;

struct Enemy {
    int16_t X = 0, Y = 0;
    int16_t OldX = -1, OldY = -1;
    int16_t Dir = 0;      // 1 up, 2 right, 3 down, 4 left
    int16_t Turn = 1;     // +1 turns right, -1 left
    float Phase = 0;      // walking frame 0 or 1
    int16_t State = 0;    // 0 dormant .. 80 dead
    int16_t BallFrame = 0;
    int32_t Points = 0;
    int16_t Kind = 0;
    int16_t Speed = 1;    // ticks per step
    int16_t MoveType = 0; // 0 wall follower, 1 straight runner, 2 wanderer
    int16_t Grave = 0;    // 1..GraveCount
    int16_t WaitCount = 0;
};

struct Item {
    int16_t X = 0, Y = 0, Kind = 0;
    int16_t Age = 0; // 0 none, 1..49 shown, 50 expires
};

struct PlayState {
    Field field; // with StartX, StartY, Graves, GraveCount, Warps, WarpOn
    bool ReverseMode = false;

    // Stage flow
    int16_t Stage = 1;
    int32_t Score = 0;
    int16_t Rest = 5;
    int16_t RestartPending = 0;
    int16_t TickInterval = 70;
    int16_t FadeMode = 0;

    // Tick
    int16_t TickCount = 0;

    // Hero
    int16_t HeroX = 0, HeroY = 0, HeroOldX = 0, HeroOldY = 0;
    int16_t HeroDx = 0, HeroDy = 0;
    int16_t HeldDown = 0, HeldLeft = 0, HeldRight = 0, HeldUp = 0;
    int16_t HeroDir = 0;
    float HeroPhase = 0;
    int16_t HeroDead = 0;
    int16_t FireDx = 0, FireDy = 0;

    // Spirit fire, blast, items
    bool FireOn = false;
    int16_t FireX = 0, FireY = 0, FireOldX = 0, FireOldY = 0;
    int16_t FireFrame = 0;
    int16_t Power = 6;
    Item item;
    int16_t Killed = 0, KillTarget = 0;

    // Enemies
    std::array<Enemy, EnemySlots> Enemies{};
    int16_t LastEnemy = 0;
    int16_t OnField = 0;

    // Debug panel
    bool GodMode = false;
    int16_t SoundOff = 0;
};

} // namespace game
