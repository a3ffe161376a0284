// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the editor edits, apart from any window: the grid, the hero's start cell and the enemy counts,
// with the painting rules, the save checks' building blocks and the conversion to and from the records.

#include "edmap.h"
#include "stagefiles/stagefiles.h"

#include <QByteArray>
#include <array>
#include <cstdint>
#include <vector>

namespace editor {

constexpr int KindCount = stagefiles::KindCount;
constexpr int MaxCount = 100; // a gauge's range is 0..MaxCount

// The cell of a pointer position in pixels: rounded to a whole pixel, then divided with the fraction
// dropped toward zero, so -15..15 all give 0.
int pixelToCell(double pixels);
Cell clampToField(Cell c);

// A stored count the gauges cannot show, and what was shown instead.
struct CountAdjustment {
    int kind;
    int stored;
    int shown;
};

class StageEdit {
public:
    // The opening state: all-path field, start cell 0, 0, every count 0.
    void reset();

    // Paints palette row's tile with its anchor at c (a field cell). False, and nothing changes, for a
    // separator row or a 2 x 2 tile that would leave the field.
    bool paint(int row, Cell c);
    static bool canPaint(int row, Cell c);
    // Moves the start cell to c and makes the hero's four cells path. False, and nothing changes, in the
    // last column or row.
    bool setStart(Cell c);
    static bool canStartAt(Cell c);
    void clearField() { map.clearField(); }

    bool startPlaceFits() const;
    bool graveHasExit(int hx, int hy) const;
    int total() const;

    stagefiles::MapRecord mapRecord() const;
    stagefiles::RosterRecord rosterRecord() const;
    // Takes a stored stage as it is; counts outside the gauges' range are brought into it and reported.
    std::vector<CountAdjustment> load(const stagefiles::MapRecord& map, const stagefiles::RosterRecord& roster);

    // The stage record as bytes, the map slot and then the roster slot: what undo keeps and compares.
    QByteArray snapshot() const;
    void restore(const QByteArray& snapshot);

    EdMap map;
    int16_t StartX = 0;
    int16_t StartY = 0;
    std::array<int, KindCount> counts{};
};

} // namespace editor
