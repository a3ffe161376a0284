// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules a stage must pass before it is saved, tested in a fixed order; the first that fails is the
// one reported.

#include "stageedit.h"

#include <QString>

namespace editor {

enum class SaveRule { Passed, MainStage, StartCell, FaultyGrave, OneWarp, ManyWarps, NoGrave, TooManyGraves, NoEnemy };

struct SaveCheck {
    SaveRule rule = SaveRule::Passed;
    QString text, title; // the refusal's message; empty when passed
    Cell grave;          // the grave to frame for FaultyGrave
    bool passed() const { return rule == SaveRule::Passed; }
};

// stageRow is the selected row of the stage list (stage = row + 1), -1 when none is selected.
SaveCheck checkForSave(const StageEdit& edit, int stageRow);

} // namespace editor
