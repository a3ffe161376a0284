// SPDX-License-Identifier: GPL-3.0-or-later
// The token buckets behind the rate limits, on time points the test gives (no waiting).
#include "server/ratelimit.h"

#include <gtest/gtest.h>

namespace {

using Clock = server::RateLimiter::Clock;
using std::chrono::milliseconds;

TEST(RateLimiter, BurstThenRefillAtTheRatePerKey)
{
    // Two a second, bursts of three.
    struct Step {
        int atMs;
        const char* key;
        bool allowed;
    };
    const Step steps[] = {
        {0, "a", true}, {0, "a", true}, {0, "a", true}, {0, "a", false}, // the burst, then empty
        {0, "b", true},                                                  // another key has its own bucket
        {499, "a", false},                                               // not a whole token back yet
        {500, "a", true}, {500, "a", false},                             // one token in half a second
        {10000, "a", true}, {10000, "a", true}, {10000, "a", true}, {10000, "a", false}, // full again, no more
    };
    server::RateLimiter limiter(2, 3);
    const Clock::time_point start{};
    for (const Step& s : steps)
        EXPECT_EQ(limiter.take(s.key, start + milliseconds(s.atMs)), s.allowed) << s.key << " at " << s.atMs << " ms";
}

TEST(RateLimiter, ManyIdleKeysAreForgottenWithoutLosingBusyOnes)
{
    server::RateLimiter limiter(1, 1);
    const Clock::time_point start{};
    EXPECT_TRUE(limiter.take("busy", start + std::chrono::hours(1)));
    for (int i = 0; i < 20000; ++i)
        limiter.take("k" + std::to_string(i), start);
    // A sweep dropped the idle keys; the busy one was just used and stays empty.
    EXPECT_FALSE(limiter.take("busy", start + std::chrono::hours(1)));
    EXPECT_TRUE(limiter.take("k1", start + std::chrono::hours(1)));
}

} // namespace
