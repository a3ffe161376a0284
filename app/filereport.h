// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A check for packagers and the install test: with KURONEMU_REPORT_FILES set in the environment the
// program prints where it found its pictures, sounds and stage files and exits instead of opening the
// title. Exit status 0 when everything the title and the first stage need was found, else 1.
#include <QString>
#include <QStringList>

bool fileReportRequested();
int reportFiles(const QString& dataFolderProblem, const QStringList& stageFiles);
