// SPDX-License-Identifier: GPL-3.0-or-later
// Fairness of the 25 main stages, measured with the rules of play: a hero who stands still at the start
// lives a fair while (long on stage 1), and the course gets harder from stage to stage without a stage far
// out of line with its neighbours. The test prints the table that docs/stages.md shows.
#include "standstill.h"

#include "stagefiles/stagefiles.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>
#include "platform/core/paths.h"

namespace {

using namespace stagefiles;

constexpr int MainStages = 25;
constexpr int Seeds = 7;
constexpr int FloorSeconds = 8;      // every main stage
constexpr int FirstStageSeconds = 60; // stage 1: time to learn the spirit fire in peace
// No seed runs longer than stage 1's floor needs: beyond it a stage counts as "60 s or more", and the
// curve below takes such a stage as 60 s.
constexpr int CapTicks = standstill::ticksFor(FirstStageSeconds);
// A stage is out of line when its survival is more than this factor above or below the geometric mean of
// its two neighbours' (the ratio, not the difference, since the figures run from 60 s down to 8 s).
// 1.75 is wide enough for the noise of seven seeds and catches a stage like the old stage 20, where the
// hero lived 6.9 s between 16.3 s and 15.5 s.
constexpr double NeighbourFactor = 1.75;
constexpr int Block = 5; // the course read in blocks of five stages

QString shipped(const QString& name)
{
    return QDir(platform::builtAssetDir()).filePath(name);
}

struct Figures {
    int stage = 0;
    int yokai = 0;
    int medianTicks = 0;
    double seconds() const { return medianTicks * standstill::TickMs / 1000.0; }
};

const std::vector<Figures>& course()
{
    static const std::vector<Figures> figures = [] {
        std::vector<Figures> out;
        for (int n = 1; n <= MainStages; ++n) {
            const MapRecord map = readMap(shipped(MapFileName), n);
            const RosterRecord roster = readRoster(shipped(RosterFileName), n);
            out.push_back({n, roster.total(), standstill::medianTicksAlive(map, roster, Seeds, CapTicks)});
        }
        return out;
    }();
    return figures;
}

void printTable()
{
    std::printf("| Stage | Yokai | Standing still (median of %d seeds) |\n|---:|---:|---:|\n", Seeds);
    for (const Figures& f : course())
        if (f.medianTicks >= CapTicks)
            std::printf("| %d | %d | ≥ %d s |\n", f.stage, f.yokai, FirstStageSeconds);
        else
            std::printf("| %d | %d | %.1f s |\n", f.stage, f.yokai, f.seconds());
}

TEST(StageFairness, AHeroStandingStillAtTheStartLivesAFairWhile)
{
    printTable();
    for (const Figures& f : course()) {
        const int floor = standstill::ticksFor(f.stage == 1 ? FirstStageSeconds : FloorSeconds);
        EXPECT_GE(f.medianTicks, floor) << "stage " << f.stage << ": " << f.seconds() << " s";
    }
}

TEST(StageFairness, GetsHarderBlockByBlock)
{
    double previous = 0;
    for (int first = 1; first <= MainStages; first += Block) {
        double sum = 0;
        for (int n = first; n < first + Block; ++n)
            sum += course()[size_t(n - 1)].seconds();
        const double mean = sum / Block;
        if (first > 1) {
            EXPECT_LT(mean, previous) << "stages " << first << "-" << first + Block - 1 << " let a hero standing still live "
                                      << mean << " s on average, the five before " << previous << " s";
        }
        previous = mean;
    }
}

TEST(StageFairness, HasNoStageEasierThanTheOneTwoBefore)
{
    // Stage by stage the curve may rest but never fall back: standing still, no stage lets the hero live
    // longer than the stage two before it (both at the cap counts as equal).
    for (int n = 3; n <= MainStages; ++n) {
        const Figures& here = course()[size_t(n - 1)];
        const Figures& before = course()[size_t(n - 3)];
        EXPECT_LE(here.medianTicks, before.medianTicks)
            << "stage " << n << " (" << here.seconds() << " s) is easier than stage " << n - 2 << " (" << before.seconds() << " s)";
    }
}

TEST(StageFairness, HasNoStageFarOutOfLineWithItsNeighbours)
{
    // A figure at the cap is only a lower bound, so no ratio is formed with one: the first stages, safe to
    // stand in, are held by the floors and the block means instead.
    const auto capped = [](int n) { return course()[size_t(n - 1)].medianTicks >= CapTicks; };
    for (int n = 2; n < MainStages; ++n) {
        if (capped(n - 1) || capped(n) || capped(n + 1))
            continue;
        const double before = course()[size_t(n - 2)].seconds();
        const double here = course()[size_t(n - 1)].seconds();
        const double after = course()[size_t(n)].seconds();
        const double ratio = here / std::sqrt(before * after);
        EXPECT_LE(ratio, NeighbourFactor) << "stage " << n << " (" << here << " s) is far easier than " << before << " s and " << after << " s";
        EXPECT_GE(ratio, 1 / NeighbourFactor) << "stage " << n << " (" << here << " s) is far harder than " << before << " s and " << after << " s";
    }
}

TEST(StageFairness, BringsMoreYokaiEveryStageInEvenSteps)
{
    // Out of line here: a step more than twice the course's mean step.
    const auto& c = course();
    const double meanStep = double(c.back().yokai - c.front().yokai) / (MainStages - 1);
    for (int n = 2; n <= MainStages; ++n) {
        const int step = c[size_t(n - 1)].yokai - c[size_t(n - 2)].yokai;
        EXPECT_GE(step, 1) << "stage " << n;
        EXPECT_LE(step, 2 * meanStep) << "stage " << n;
    }
}

} // namespace
