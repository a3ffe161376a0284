// SPDX-License-Identifier: GPL-3.0-or-later
// The 25 main stages measured by play: a simple bot (playbot.h) plays each over a set of seeds with one
// life. The test prints the table that docs/stages.md shows.
#include "playbot.h"
#include "standstill.h"

#include "stagefiles/stagefiles.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>
#include "platform/core/paths.h"

namespace {

using namespace stagefiles;

constexpr int MainStages = 25;
constexpr int Seeds = 25;
constexpr int CapTicks = standstill::ticksFor(120);

QString shipped(const QString& name)
{
    return QDir(platform::builtAssetDir()).filePath(name);
}

struct ByPlay {
    int stage = 0;
    int clears = 0;
    double medianClearSeconds = 0; // of the runs that cleared; 0 when none did
};

// How hard a stage, or a block of stages, plays: the fewer clears the harder; at equal clears, the longer
// clear time the harder. Clears are counted over the same seeds for every stage, so counts compare exactly.
struct Hardness {
    int clears = 0;
    double seconds = 0;
};

bool harder(const Hardness& a, const Hardness& b)
{
    return a.clears < b.clears || (a.clears == b.clears && a.seconds > b.seconds);
}

bool easier(const Hardness& a, const Hardness& b) { return harder(b, a); }

const std::vector<ByPlay>& course()
{
    static const std::vector<ByPlay> figures = [] {
        std::vector<ByPlay> out;
        for (int n = 1; n <= MainStages; ++n) {
            const MapRecord map = readMap(shipped(MapFileName), n);
            const RosterRecord roster = readRoster(shipped(RosterFileName), n);
            ByPlay f{n};
            std::vector<int> clearTicks;
            for (int seed = 1; seed <= Seeds; ++seed) {
                const playbot::Outcome o = playbot::play(map, roster, uint32_t(seed), CapTicks);
                if (o.cleared)
                    clearTicks.push_back(o.ticks);
            }
            f.clears = int(clearTicks.size());
            if (!clearTicks.empty()) {
                std::sort(clearTicks.begin(), clearTicks.end());
                f.medianClearSeconds = clearTicks[clearTicks.size() / 2] * standstill::TickMs / 1000.0;
            }
            out.push_back(f);
        }
        return out;
    }();
    return figures;
}

TEST(StagesByPlay, PrintsTheBotsClearRateAndClearTime)
{
    std::printf("| Stage | Cleared (of %d) | Median clear time |\n|---:|---:|---:|\n", Seeds);
    for (const ByPlay& f : course())
        if (f.clears > 0)
            std::printf("| %d | %d | %.1f s |\n", f.stage, f.clears, f.medianClearSeconds);
        else
            std::printf("| %d | 0 | – |\n", f.stage);
    // The first stage teaches the spirit fire: a careful player clears it every time.
    EXPECT_EQ(course().front().clears, Seeds);
}

TEST(StagesByPlay, GetsHarderBlockByBlock)
{
    // Each block of five stages is cleared less often than the one before; where two blocks are cleared
    // equally often, the later one takes longer (the mean of its stages' median clear times).
    constexpr int Block = 5;
    Hardness previous;
    for (int first = 1; first <= MainStages; first += Block) {
        Hardness block;
        int timed = 0;
        for (int n = first; n < first + Block; ++n) {
            const ByPlay& f = course()[size_t(n - 1)];
            block.clears += f.clears;
            if (f.clears > 0) {
                block.seconds += f.medianClearSeconds;
                ++timed;
            }
        }
        block.seconds = timed > 0 ? block.seconds / timed : 0;
        if (first > 1) {
            EXPECT_TRUE(harder(block, previous))
                << "stages " << first << "-" << first + Block - 1 << " are cleared " << block.clears << " times in " << block.seconds
                << " s, the five before " << previous.clears << " times in " << previous.seconds << " s";
        }
        previous = block;
    }
}

TEST(StagesByPlay, HasNoStageEasierThanTheOneTwoBefore)
{
    for (int n = 3; n <= MainStages; ++n) {
        const ByPlay& here = course()[size_t(n - 1)];
        const ByPlay& before = course()[size_t(n - 3)];
        EXPECT_FALSE(easier({here.clears, here.medianClearSeconds}, {before.clears, before.medianClearSeconds}))
            << "stage " << n << " is cleared " << here.clears << " times in " << here.medianClearSeconds << " s, stage " << n - 2
            << " " << before.clears << " times in " << before.medianClearSeconds << " s: easier";
    }
}

} // namespace
