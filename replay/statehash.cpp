// SPDX-License-Identifier: GPL-3.0-or-later
#include "statehash.h"

namespace replay {

namespace {

// FNV-1a over values fed one by one, so padding and layout never enter the hash.
class Fnv {
public:
    template <typename T>
    void add(T v)
    {
        // Every value is widened to signed 64 bits before its bytes are taken, so a negative one
        // sign-extends and the same number hashes alike at any width: int16_t -1 and int -1 both
        // feed eight 0xff bytes.
        const auto u = static_cast<uint64_t>(static_cast<int64_t>(v));
        for (int i = 0; i < 8; ++i) {
            h_ ^= (u >> (8 * i)) & 0xff;
            h_ *= 0x100000001b3ULL;
        }
    }
    // Floats count only to 1/1024, truncated toward zero: 0.5f feeds 512, and two floats within
    // one step hash alike.
    void add(float v) { add(int64_t(v * 1024.0f)); }
    void add(bool v) { add(int(v)); }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 0xcbf29ce484222325ULL;
};

} // namespace

uint64_t stateHash(const game::PlayState& s, uint64_t randomState)
{
    // Order of the adds is part of the hash; reordering or inserting one changes every value.
    Fnv h;
    h.add(randomState);
    h.add(s.ReverseMode);
    h.add(s.Stage);
    h.add(s.Score);
    h.add(s.Rest);
    h.add(s.RestartPending);
    h.add(s.TickCount);
    h.add(s.HeroX), h.add(s.HeroY), h.add(s.HeroDx), h.add(s.HeroDy), h.add(s.HeroDir), h.add(s.HeroPhase);
    h.add(s.HeldDown), h.add(s.HeldLeft), h.add(s.HeldRight), h.add(s.HeldUp), h.add(s.HeroDead);
    h.add(s.FireDx), h.add(s.FireDy), h.add(s.FireOn), h.add(s.FireX), h.add(s.FireY), h.add(s.FireFrame);
    h.add(s.Power);
    h.add(s.item.X), h.add(s.item.Y), h.add(s.item.Kind), h.add(s.item.Age);
    h.add(s.Killed), h.add(s.KillTarget), h.add(s.LastEnemy), h.add(s.OnField);
    h.add(s.GodMode);
    // Only slots up to LastEnemy are fed, capped at EnemySlots, so whatever lingers in higher
    // slots never changes the hash.
    for (int i = 0; i <= s.LastEnemy && i < game::EnemySlots; ++i) {
        const game::Enemy& e = s.Enemies[i];
        h.add(e.X), h.add(e.Y), h.add(e.Dir), h.add(e.Turn), h.add(e.Phase), h.add(e.State);
        h.add(e.BallFrame), h.add(e.Points), h.add(e.Kind), h.add(e.Speed), h.add(e.MoveType);
        h.add(e.Grave), h.add(e.WaitCount);
    }
    for (int y = 0; y < game::FieldRows; ++y)
        for (int x = 0; x < game::FieldColumns; ++x)
            h.add(s.field.at(x, y));
    h.add(s.field.StartX), h.add(s.field.StartY), h.add(s.field.GraveCount), h.add(s.field.WarpOn);
    return h.value();
}

} // namespace replay
