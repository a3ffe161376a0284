// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One pass through a recording at full speed, unseen and unheard, noting what a player studying the run
// wants to find again: where each stage starts and is cleared, each death, each item that appears or is
// taken, each chain of kills from one blast; and where the hero stood after every play tick.

#include "replayfile.h"

#include <QPoint>
#include <QString>
#include <vector>

namespace platform {
class VirtualClock;
}

namespace replay {

struct RunEvent {
    enum Kind { StageStart, Clear, Death, ItemAppears, ItemTaken, Chain };
    Kind kind = StageStart;
    int64_t tick = 0; // play ticks before it
    int stage = 0;
    int kills = 0;    // Chain: how many yokai one blast took
};

struct RunSurvey {
    std::vector<RunEvent> events;  // in the order they happened
    std::vector<QPoint> heroCells; // the hero's cell after each play tick
};

// The clock must be the one the watched session's timers will run on; nothing may be scripting it now.
RunSurvey surveyRun(const Replay& r, platform::VirtualClock& clock);

// One line of the list of events: what happened, on which stage, when ("ステージ 3　1:05　連鎖 4").
QString runEventText(const RunEvent& e);

} // namespace replay
