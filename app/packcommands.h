// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// --export-stages and --import-stages: stage packs from the command line, without a window.

#include "options.h"

bool packCommandRequested(const StartOptions& options);
// A stage save or import that a kill interrupted is completed, and the temporary files it left go, as at
// a windowed start; under the stage files' lock, so another copy's save in progress keeps its own. For
// the starts without a window that use the data folder.
void completeInterruptedSaves();
// Runs the command on the stage files of the data folder; exit code 0 done, 1 refused, 2 unreadable.
// dataDirProblem: what choosing the data folder reported, empty when all went well.
int runPackCommand(const StartOptions& options, const QString& dataDirProblem);
