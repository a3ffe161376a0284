// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a stage from the files can be played safely. Players share stage files, so a map or roster may
// hold anything; the play screen refuses such a stage with the message this check gives.

#include "stagemodel.h"

#include <QString>

namespace stagefiles {

struct StageVerdict {
    bool playable = true;
    QString reason; // in Japanese, for the player; empty when playable
};

// A cell grid with the two-cell grass border around the field, as the field and the editor hold it.
struct BorderedGrid {
    static constexpr int Border = 2;
    int16_t cells[MapColumns + 2 * Border][MapRows + 2 * Border];
    int16_t at(int x, int y) const { return cells[x + Border][y + Border]; }
    void set(int x, int y, int16_t v) { cells[x + Border][y + Border] = v; }
    static BorderedGrid fromMap(const MapRecord& map); // non-digits read as 0
};

// A slot that was never saved is all zero bytes.
bool isEmptySlot(const MapRecord& map);

// The play screen's check, in the order it tests; the first fault found, None when the stage may be played.
StageFaultAt findPlayFault(const MapRecord& map, const RosterRecord& roster);
// The play screen's words for a fault.
QString playFaultText(const StageFaultAt& fault);
StageVerdict checkStage(const MapRecord& map, const RosterRecord& roster);

// Whether both stage files hold stage n whole, before anything is read from them. A missing file, an empty
// one, one that ends inside the stage's record, and a main stage past the end of a file are refused, the
// file named; an edit stage past the end of a file of whole slots was never saved and passes here, for
// checkStage to say so.
StageVerdict checkStageFiles(const QString& mapPath, const QString& rosterPath, int stage);

} // namespace stagefiles
