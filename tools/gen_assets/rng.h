// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small seeded generator, so every build draws exactly the same pictures.
#include <cstdint>

namespace art {

class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint32_t next()
    {
        // splitmix64: good spread from consecutive seeds
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return uint32_t((z ^ (z >> 31)) >> 32);
    }
    int below(int n) { return n <= 0 ? 0 : int(next() % uint32_t(n)); }
    double unit() { return next() / 4294967296.0; }
    bool chance(double p) { return unit() < p; }

private:
    uint64_t state_;
};

} // namespace art
