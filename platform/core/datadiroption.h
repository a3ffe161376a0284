// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A data folder the player names on the command line: made when missing and given the shipped stage
// files it lacks, the way the per-user folder is on first start. Files already there are never replaced.

#include <QString>
#include <QStringList>

namespace platform {

// Makes dir the data folder. Returns a message for the player when the folder cannot be made or
// seeded; the data folder is then left as it was.
QString useDataDirOption(const QString& dir, const QStringList& stageFiles);

} // namespace platform
