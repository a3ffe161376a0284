// SPDX-License-Identifier: GPL-3.0-or-later
// Measures stage texts straight from their files, without packing them, for shaping a stage: both
// difficulty measures the stages tests hold (standing still, by play) and the fewest yokai steps to the
// start.
//
//   stage_measure [--play-seeds N] [--first-seed S] [--still-seeds N] [--runs] stage.txt...
#include "playbot.h"
#include "stagereach.h"
#include "standstill.h"

#include "stagefiles/stagecheck.h"
#include "stagefiles/stagetext.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// Flags are read in any order, and any argument that is not a known flag becomes a stage path. A
// value flag given last, with nothing after it, is therefore taken as a file name. A non-number
// value reads as 0 through atoi, so "--play-seeds x" runs no play seeds.
int main(int argc, char** argv)
{
    int playSeeds = 9, stillSeeds = 7, firstSeed = 1;
    bool eachRun = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--play-seeds") == 0 && i + 1 < argc)
            playSeeds = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--still-seeds") == 0 && i + 1 < argc)
            stillSeeds = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--runs") == 0)
            eachRun = true;
        else if (std::strcmp(argv[i], "--first-seed") == 0 && i + 1 < argc)
            firstSeed = std::atoi(argv[++i]);
        else
            files.emplace_back(argv[i]);
    }
    // With no stage files there is nothing to measure, so the tool prints the usage and exits with
    // 2. Any other run ends with 0, even when some files could not be read or parsed.
    if (files.empty()) {
        std::fprintf(stderr, "usage: stage_measure [--play-seeds N] [--first-seed S] [--still-seeds N] [--runs] stage.txt...\n");
        return 2;
    }
    const int stillCap = standstill::ticksFor(60), playCap = standstill::ticksFor(120);
    for (const std::string& path : files) {
        QFile f(QString::fromStdString(path));
        // An unreadable or unparsable file prints its reason and moves on, so one bad file does
        // not stop the files after it.
        if (!f.open(QIODevice::ReadOnly)) {
            std::printf("%s: cannot be read\n", path.c_str());
            continue;
        }
        const stagetext::ParseResult p = stagetext::parseStage(f.readAll());
        if (!p.ok()) {
            for (const QString& e : p.errors)
                std::printf("%s: %s\n", path.c_str(), qPrintable(e));
            continue;
        }
        const stagefiles::MapRecord& map = p.source.map;
        const stagefiles::RosterRecord& roster = p.source.roster;
        const stagefiles::BorderedGrid g = stagefiles::BorderedGrid::fromMap(map);
        // Stays at 1000 when the map has no grave, or when no grave's enemies can reach the hero
        // start (enemyStepsToHero gives -1 then), so such stages print "steps 1000".
        int fewest = 1000;
        for (stagereach::Cell grave : stagereach::graveAnchors(g)) {
            const int steps = stagereach::enemyStepsToHero(g, grave, {map.Values[0], map.Values[1]});
            if (steps >= 0)
                fewest = std::min(fewest, steps);
        }
        const double still = standstill::medianTicksAlive(map, roster, stillSeeds, stillCap) * standstill::TickMs / 1000.0;
        std::vector<int> clears;
        int deaths = 0;
        for (int seed = firstSeed; seed < firstSeed + playSeeds; ++seed) {
            const playbot::Outcome o = playbot::play(map, roster, uint32_t(seed), playCap);
            // An uncleared run that stopped before the cap counts as a death. One that ran the
            // full playCap uncleared is "capped", and the summary gets that count as playSeeds
            // minus clears minus deaths.
            const bool died = !o.cleared && o.ticks < playCap;
            if (o.cleared)
                clears.push_back(o.ticks);
            else if (died)
                ++deaths;
            if (eachRun)
                std::printf("  seed %2d: %s at %.1f s\n", seed, o.cleared ? "cleared" : died ? "died" : "capped",
                            o.ticks * standstill::TickMs / 1000.0);
        }
        std::sort(clears.begin(), clears.end());
        // Picks the upper middle clear. With clears of 10, 20, 30 and 40 ticks, size / 2 = 2
        // selects 30. No clears prints 0.
        const double median = clears.empty() ? 0 : clears[clears.size() / 2] * standstill::TickMs / 1000.0;
        std::printf("stage %2d  steps %2d  still %6.2f s  cleared %2d/%d  median %5.1f s  died %d  capped %d\n", p.source.stage,
                    fewest, still, int(clears.size()), playSeeds, median, deaths, playSeeds - int(clears.size()) - deaths);
        // Each stage's line is flushed as soon as it is done, so results show while the later
        // stages are still being played.
        std::fflush(stdout);
    }
    return 0;
}
