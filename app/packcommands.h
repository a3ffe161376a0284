// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// --export-stages and --import-stages: stage packs from the command line, without a window.

#include "options.h"

bool packCommandRequested(const StartOptions& options);
// Runs the command on the stage files of the data folder; exit code 0 done, 1 refused, 2 unreadable.
// dataDirProblem: what choosing the data folder reported, empty when all went well.
int runPackCommand(const StartOptions& options, const QString& dataDirProblem);
