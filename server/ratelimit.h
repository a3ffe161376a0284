// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Token buckets by key (an address, a player's token): each holds up to burst requests and refills at
// rate per second. Old idle buckets are dropped, so a flood of addresses cannot grow it without end.

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;
    RateLimiter(double ratePerSecond, double burst) : rate_(ratePerSecond), burst_(burst) {}
    // Takes one request from key's bucket; false when it is empty.
    bool take(const std::string& key, Clock::time_point now = Clock::now());

private:
    struct Bucket {
        double tokens = 0;
        Clock::time_point at;
    };
    double rate_, burst_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
    Clock::time_point lastSweep_{};
};

} // namespace server
