// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an operator watches, in Prometheus' text format: requests and their latency by route, the
// verification queue, verification time, database time.

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace server {

class Histogram {
public:
    // Upper bounds in seconds, from a tenth of a millisecond to ten seconds.
    static constexpr std::array<double, 12> Bounds{0.0001, 0.0005, 0.001, 0.0025, 0.005, 0.01,
                                                   0.025, 0.05, 0.1, 0.5, 1.0, 10.0};
    void observe(double seconds);
    // The lines of one series: name{labels,le=".."} count ..., name_sum, name_count.
    std::string text(const std::string& name, const std::string& labels) const;

private:
    std::array<uint64_t, Bounds.size()> buckets_{};
    uint64_t count_ = 0;
    double sum_ = 0;
};

class Metrics {
public:
    void request(const std::string& method, const std::string& route, int status, double seconds);
    void verification(const std::string& outcome, double seconds);
    void database(const std::string& operation, double seconds);
    // Asked at every scrape: the number of runs waiting for verification.
    std::function<int64_t()> queueLength;
    std::string text() const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, uint64_t> requests_;     // labels -> count
    std::map<std::string, Histogram> latency_;     // labels -> seconds
    std::map<std::string, uint64_t> verifications_; // outcome -> count
    Histogram verifyTime_;
    std::map<std::string, Histogram> databaseTime_; // operation -> seconds
};

// Seconds since it was made.
class Stopwatch {
public:
    double seconds() const
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace server
