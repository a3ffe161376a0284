// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Judges recordings: which board a run belongs to, read from its own stage records, and what it scored,
// found by playing it through on the same session the game plays on, drawing nothing.

#include "store.h"

#include "replay/replayfile.h"

#include <QByteArray>
#include <QString>
#include <array>

namespace server {

// The hash the server files a stage under: SHA-256 of its map slot's bytes, then its roster slot's.
QByteArray recordsHash(const stagefiles::MapRecord& map, const stagefiles::RosterRecord& roster);
QByteArray sha256Hex(const QByteArray& bytes);

struct Classified {
    QString board; // empty when refused
    QString code;  // refused: bad_recording, unknown_stage or practice
    QString message;
};

class Referee {
public:
    // Reads the shipped main stages from the stage files in assetDir. False (with why) when they are missing.
    bool loadMainStages(const QString& assetDir, QString* why);

    // The board of a recording the reader accepted, or why it cannot be ranked. Pack stages are looked
    // up in the store.
    Classified classify(const replay::Replay& r, Store& store) const;

    // Plays the recording through at full speed. Only one thread of a process may play at a time: the
    // game's clock and program values are the process's own.
    static Verdict play(const QByteArray& recording);

private:
    std::array<QByteArray, 26> mainHashes_; // by stage number; [0] unused
    std::array<int16_t, 26> mainNext_{};    // the stage after a cleared main stage
};

} // namespace server
