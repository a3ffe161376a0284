// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules the editor's save holds every stage to, in the order it tests them, on the plain stage records:
// the packer refuses a shipped stage that breaks one, so a main stage loaded into the editor and saved as
// an edit stage is never refused.

#include "stagefiles/stagecheck.h"

#include <array>
#include <cstdint>

namespace stagetext {

using stagefiles::BorderedGrid;
using stagefiles::KindCount;
using stagefiles::MapColumns;
using stagefiles::MapRecord;
using stagefiles::MapRows;
using stagefiles::RosterRecord;

// The save rules find a subset of the stage faults: StartCell (also for a start outside the field),
// GraveShut (also for a grave anchored in the last column or row; faultX, faultY: its anchor), OneWarp,
// ManyWarps, NoGrave, TooManyGraves, NoEnemy, CountRange.
using SaveFault = stagefiles::StageFault;

struct SaveCheck {
    SaveFault fault = SaveFault::None;
    int faultX = -1, faultY = -1;
    int graves = 0, warps = 0;
    stagefiles::StageFaultAt at() const
    {
        stagefiles::StageFaultAt r;
        r.fault = fault;
        r.x = faultX;
        r.y = faultY;
        r.value = fault == SaveFault::ManyWarps || fault == SaveFault::OneWarp ? warps : graves;
        return r;
    }
};

using stagefiles::isFreeBlock;

inline SaveCheck checkSaveRules(const BorderedGrid& g, int startX, int startY, const std::array<int16_t, KindCount>& counts)
{
    SaveCheck r;
    // Outside these bounds part of the block would lie on the grass border anyway.
    const bool startInField = startX >= 0 && startX <= MapColumns - 2 && startY >= 0 && startY <= MapRows - 2;
    if (!startInField || !isFreeBlock(g, startX, startY)) {
        r.fault = SaveFault::StartCell;
        return r;
    }
    for (int y = 0; y < MapRows; ++y) {
        for (int x = 0; x < MapColumns; ++x) {
            const int c = g.at(x, y);
            if (c == stagefiles::tile::Warp)
                ++r.warps;
            if (c != stagefiles::tile::Grave)
                continue;
            // An anchor in the last column or row has no room for its own block, let alone an exit.
            const bool inField = x <= MapColumns - 2 && y <= MapRows - 2;
            if (!inField || !stagefiles::graveHasOpenSide(g, x, y)) {
                r.fault = SaveFault::GraveShut;
                r.faultX = x;
                r.faultY = y;
                return r;
            }
            ++r.graves;
        }
    }
    if (r.warps == 1)
        r.fault = SaveFault::OneWarp;
    else if (r.warps >= 3)
        r.fault = SaveFault::ManyWarps;
    else if (r.graves == 0)
        r.fault = SaveFault::NoGrave;
    else if (r.graves >= 100)
        r.fault = SaveFault::TooManyGraves;
    if (r.fault != SaveFault::None)
        return r;
    int total = 0;
    for (int16_t c : counts)
        total += c;
    if (total == 0) {
        r.fault = SaveFault::NoEnemy;
        return r;
    }
    for (int16_t c : counts)
        if (c < 0 || c > 100)
            r.fault = SaveFault::CountRange;
    return r;
}

inline SaveCheck checkSaveRules(const MapRecord& map, const RosterRecord& roster)
{
    std::array<int16_t, KindCount> counts{};
    for (int k = 0; k < KindCount; ++k)
        counts[k] = roster.Count[k];
    return checkSaveRules(BorderedGrid::fromMap(map), map.Values[0], map.Values[1], counts);
}

} // namespace stagetext
