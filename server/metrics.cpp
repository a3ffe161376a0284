// SPDX-License-Identifier: GPL-3.0-or-later
#include "metrics.h"

#include <cstdio>

namespace server {

namespace {

// "%.9g" keeps up to nine significant digits and drops trailing zeros. For example, 0.0001 prints
// as "0.0001", 0.5 as "0.5" and 10.0 as "10".
std::string number(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}

// Appends one more label after a comma. With no labels the result is just the new one, for example
// le="0.5".
std::string joined(const std::string& labels, const std::string& more)
{
    return labels.empty() ? more : labels + "," + more;
}

} // namespace

void Histogram::observe(double seconds)
{
    // Buckets are cumulative, so one observation counts in every bucket whose bound is at or above
    // it. For example, 0.003 s counts in the 0.005 through 10 buckets. An observation of 20 s
    // counts in none and appears only in count_, which is printed as the +Inf bucket.
    for (size_t i = 0; i < Bounds.size(); ++i)
        if (seconds <= Bounds[i])
            ++buckets_[i];
    ++count_;
    sum_ += seconds;
}

std::string Histogram::text(const std::string& name, const std::string& labels) const
{
    std::string out;
    for (size_t i = 0; i < Bounds.size(); ++i)
        out += name + "_bucket{" + joined(labels, "le=\"" + number(Bounds[i]) + "\"") + "} "
               + std::to_string(buckets_[i]) + "\n";
    out += name + "_bucket{" + joined(labels, "le=\"+Inf\"") + "} " + std::to_string(count_) + "\n";
    // With no labels the _sum and _count lines carry no braces at all.
    const std::string braces = labels.empty() ? "" : "{" + labels + "}";
    out += name + "_sum" + braces + " " + number(sum_) + "\n";
    out += name + "_count" + braces + " " + std::to_string(count_) + "\n";
    return out;
}

void Metrics::request(const std::string& method, const std::string& route, int status, double seconds)
{
    // Latency is keyed without the status, so each method and route pair has one histogram, while
    // the counts are split further by status.
    const std::string labels = "method=\"" + method + "\",route=\"" + route + "\"";
    std::lock_guard lock(mutex_);
    ++requests_[labels + ",status=\"" + std::to_string(status) + "\""];
    latency_[labels].observe(seconds);
}

void Metrics::verification(const std::string& outcome, double seconds)
{
    std::lock_guard lock(mutex_);
    ++verifications_[outcome];
    verifyTime_.observe(seconds);
}

void Metrics::database(const std::string& operation, double seconds)
{
    std::lock_guard lock(mutex_);
    databaseTime_[operation].observe(seconds);
}

std::string Metrics::text() const
{
    // The callback is called before mutex_ is taken, so the lock is not held while it runs. When
    // no callback is set, the queue reads 0.
    const int64_t queued = queueLength ? queueLength() : 0;
    std::lock_guard lock(mutex_);
    std::string out;
    out += "# HELP kuronemu_http_requests_total HTTP requests answered, by route and status.\n"
           "# TYPE kuronemu_http_requests_total counter\n";
    for (const auto& [labels, n] : requests_)
        out += "kuronemu_http_requests_total{" + labels + "} " + std::to_string(n) + "\n";
    out += "# HELP kuronemu_http_request_seconds Time from a request read to its reply, by route.\n"
           "# TYPE kuronemu_http_request_seconds histogram\n";
    for (const auto& [labels, h] : latency_)
        out += h.text("kuronemu_http_request_seconds", labels);
    out += "# HELP kuronemu_verification_queue Runs accepted and waiting to be played through.\n"
           "# TYPE kuronemu_verification_queue gauge\n"
           "kuronemu_verification_queue " + std::to_string(queued) + "\n";
    out += "# HELP kuronemu_verifications_total Runs played through by this process, by outcome.\n"
           "# TYPE kuronemu_verifications_total counter\n";
    // Both outcomes are written even at zero, so each series exists from the first scrape.
    for (const char* outcome : {"verified", "refused"}) {
        const auto it = verifications_.find(outcome);
        out += std::string("kuronemu_verifications_total{outcome=\"") + outcome + "\"} "
               + std::to_string(it == verifications_.end() ? 0 : it->second) + "\n";
    }
    out += "# HELP kuronemu_verification_seconds Time to play one run through.\n"
           "# TYPE kuronemu_verification_seconds histogram\n";
    out += verifyTime_.text("kuronemu_verification_seconds", "");
    out += "# HELP kuronemu_database_seconds Time spent in the database, by operation.\n"
           "# TYPE kuronemu_database_seconds histogram\n";
    // std::map keeps the series sorted by operation, so the output order is stable between
    // scrapes.
    for (const auto& [op, h] : databaseTime_)
        out += h.text("kuronemu_database_seconds", "operation=\"" + op + "\"");
    return out;
}

} // namespace server
