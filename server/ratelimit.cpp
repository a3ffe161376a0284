// SPDX-License-Identifier: GPL-3.0-or-later
#include "ratelimit.h"

#include <algorithm>

namespace server {

bool RateLimiter::take(const std::string& key, Clock::time_point now)
{
    std::lock_guard lock(mutex_);
    // A bucket that has been full for a while is the same as none.
    const double fullAfter = rate_ > 0 ? burst_ / rate_ : 3600;
    // A sweep runs only when there are more than 10000 buckets, and at most once a second.
    if (buckets_.size() > 10000 && now - lastSweep_ > std::chrono::seconds(1)) {
        lastSweep_ = now;
        std::erase_if(buckets_, [&](const auto& kv) {
            return std::chrono::duration<double>(now - kv.second.at).count() > fullAfter;
        });
    }
    auto [it, fresh] = buckets_.try_emplace(key, Bucket{burst_, now});
    Bucket& b = it->second;
    if (!fresh) {
        const double elapsed = std::chrono::duration<double>(now - b.at).count();
        // The refill is capped at burst. Negative elapsed time adds nothing.
        b.tokens = std::min(burst_, b.tokens + std::max(0.0, elapsed) * rate_);
        b.at = now;
    }
    if (b.tokens < 1)
        return false;
    b.tokens -= 1;
    return true;
}

} // namespace server
