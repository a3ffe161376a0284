// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What comes from the server is used only after the game's own checks: a recording is played through by
// the local checker before it is watched, a pack read and judged by the import's checks before its stages
// are shown or installed.

#include "replay/replayfile.h"
#include "stagefiles/stagepack.h"

#include <QImage>
#include <optional>

namespace online {

struct CheckedRecording {
    std::optional<replay::Replay> replay;
    QString problem; // in the player's language, when replay is empty
};
// Reads the recording and plays it through at full speed without a window: usable only when the game
// agrees with it to its end.
CheckedRecording checkRecording(const QByteArray& bytes);

struct CheckedPack {
    std::optional<stagetext::StagePack> pack;
    QString problem;
};
// Reads the pack and asks the import's checks of it.
CheckedPack checkPack(const QByteArray& bytes);

// The pack's stages as overview pictures, five to a row, each with its slot number under it.
QImage packOverview(const stagetext::StagePack& pack);

} // namespace online
