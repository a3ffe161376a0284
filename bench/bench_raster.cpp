// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-surface raster copies against a plain memcpy of the same bytes. Target: each copy within 2 x memcpy.
#include "platform/media/surface.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Each benchmark moves W x H 32-bit pixels a round, 481 x 369 x 4 = 709956 bytes, so their byte
// rates compare directly.
constexpr int W = 481, H = 369;

void BM_Memcpy(benchmark::State& state)
{
    std::vector<uint32_t> a(W * H, 0x12345678), b(W * H);
    for (auto _ : state) {
        // ClobberMemory keeps the copy from being dropped as a store nobody reads.
        std::memcpy(b.data(), a.data(), a.size() * 4);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * W * H * 4);
}

void BM_Raster(benchmark::State& state)
{
    // The benchmark argument is turned back into the raster operation it was registered with.
    const auto rop = platform::Rop(state.range(0));
    platform::Surface src(W, H), dst(W, H);
    src.fillRect(0, 0, W, H, 0x00ff8040);
    for (auto _ : state) {
        dst.copyFrom(src, 0, 0, W, H, 0, 0, rop);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * W * H * 4);
}

} // namespace

BENCHMARK(BM_Memcpy);
BENCHMARK(BM_Raster)->Arg(int(platform::Rop::Copy))->Arg(int(platform::Rop::And))->Arg(int(platform::Rop::Or))
    ->ArgName("rop(0=copy,1=and,2=or)");

namespace {

// Prints each raster copy's time as a multiple of the memcpy time after the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // Times are kept by benchmark name, so a later run under the same name replaces the
        // earlier one.
        for (const Run& r : runs)
            times_[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto base = times_.find("BM_Memcpy");
        // When a filter leaves out BM_Memcpy, or its time is zero, no ratios print, since there is
        // no base to divide by.
        if (base == times_.end() || base->second <= 0)
            return;
        for (const auto& [name, t] : times_)
            if (name != "BM_Memcpy")
                std::printf("%-40s %.2f x memcpy (target: within 2 x)\n", name.c_str(), t / base->second);
    }

private:
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Passed in, the reporter takes the place of the default console output.
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
