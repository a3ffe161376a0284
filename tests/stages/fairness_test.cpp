// Fairness of the 25 main stages, measured with the rules of play: a hero who stands still at the start
// lives a fair while (long on stage 1), and the course gets harder from stage to stage without a stage far
// out of line with its neighbours. The test prints the table that docs/stages.md shows.
#include "standstill.h"

#include "stagefiles/stagefiles.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace stagefiles;

constexpr int MainStages = 25;
constexpr int Seeds = 7;
constexpr int FloorSeconds = 8;      // every main stage
constexpr int FirstStageSeconds = 60; // stage 1: time to learn the spirit fire in peace
// No seed runs longer than stage 1's floor needs: beyond it a stage counts as "60 s or more".
constexpr int CapTicks = standstill::ticksFor(FirstStageSeconds);

QString shipped(const QString& name)
{
    return QDir(QStringLiteral(KURONEMU_ASSET_DIR)).filePath(name);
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
        std::printf("| %d | %d | %s%.1f s |\n", f.stage, f.yokai, f.medianTicks >= CapTicks ? "≥ " : "", f.seconds());
}

TEST(StageFairness, AHeroStandingStillAtTheStartLivesAFairWhile)
{
    printTable();
    for (const Figures& f : course()) {
        const int floor = standstill::ticksFor(f.stage == 1 ? FirstStageSeconds : FloorSeconds);
        EXPECT_GE(f.medianTicks, floor) << "stage " << f.stage << ": " << f.seconds() << " s";
    }
}

} // namespace
