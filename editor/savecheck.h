// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules a stage must pass before it is saved, tested in a fixed order; the first that fails is the
// one reported.

#include "stageedit.h"

#include <QString>

namespace editor {

// BrokenStage: the stage passes these rules yet not every check of an imported stage (a 2 x 2 tile with a
// wrong filler, say, pasted from a hand-edited block); it is kept out of the files like any broken import.
enum class SaveRule { Passed, MainStage, StartCell, FaultyGrave, OneWarp, ManyWarps, NoGrave, TooManyGraves, NoEnemy, BrokenStage };

struct SaveCheck {
    SaveRule rule = SaveRule::Passed;
    QString text, title; // the refusal's message; empty when passed
    Cell grave;          // the grave to frame for FaultyGrave
    bool passed() const { return rule == SaveRule::Passed; }
};

// stageRow is the selected row of the stage list (stage = row + 1), -1 when none is selected.
SaveCheck checkForSave(const StageEdit& edit, int stageRow);

} // namespace editor
