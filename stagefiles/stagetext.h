// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The readable text form of a stage: the shipped stages under assets/stages/, and the files players
// export from the editor and import into it (docs/stage-text.md). UTF-8.
//
//   # comment lines and blank lines are ignored; "#" also ends any other line
//   version 1                    optional: the version of this form; 1 is the only one so far
//   stage 7                      stage number, 1..100
//   start 14 10                  the hero's start cell: top-left of his 2 x 2 block
//   enemies 4 2 0 0 0 0 0        counts of kinds 0..6 (ﾉｯﾍﾟﾗ ｶｯﾊﾟ ｶﾗｶｻ ﾅﾏｸﾋﾞ ｸﾋﾞｸﾞﾙﾏ ｶｸﾚﾐﾉ ｴﾝﾏ)
//   map                          followed by 23 rows of 30 tile digits, top row first
//
// The digits are the tile codes of the map file; a 2 x 2 tile keeps its code in the top-left cell and its
// filler (1, or 0 for a warp zone) in the other three.

#include "stagefiles/stagefiles.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace stagetext {

constexpr int TextVersion = 1; // the version written, and the newest one read

struct StageSource {
    int stage = 0;
    stagefiles::MapRecord map;
    stagefiles::RosterRecord roster;
};

struct Fault {
    int line = 0;     // the text's line (from 1) the fault is found on; 0 when it belongs to none
    QString english;  // for the packer's build log
    QString japanese; // for the player importing a stage
};

struct ParseResult {
    StageSource source;
    QStringList errors; // each "line N: ..." or a whole-stage fault; empty when the stage may be packed
    QList<Fault> faults; // the same faults, in the same order, with both texts
    bool ok() const { return errors.isEmpty(); }
};

// Reads one stage text and checks it: its syntax, the shape of every 2 x 2 tile, the editor's save rules
// and the play screen's own stage check.
ParseResult parseStage(const QByteArray& text);

// The text of a stage, in the newest version; parseStage reads it back as the same records.
QByteArray writeStage(const StageSource& source);

// The stage held to every check an imported stage passes, as its text would be: what the editor's save,
// its test play and an export ask before a stage goes anywhere, so no way in lets a broken stage through.
ParseResult checkAsImported(const StageSource& source);

// Faults in the 2 x 2 tiles of a map: a filler that is not the tile's filler, overlapping tiles, a tile
// sticking out of the field. Empty when all is well.
QStringList tileFaults(const stagefiles::MapRecord& map);
// The same faults in any rectangle of codes (a clipboard block); each fault's line is the row it is seen in.
QList<Fault> blockTileFaults(int width, int height, const std::function<int16_t(int, int)>& code);

struct NamedText {
    QString name; // the file's name, for the faults
    QByteArray text;
};

struct PackedStages {
    QByteArray maps;    // the whole map file: 100 slots, those without a stage all zero
    QByteArray rosters; // the whole roster file, likewise
    QStringList errors; // each "name: fault"; the files are empty when there is any
    bool ok() const { return errors.isEmpty(); }
};

// Every main stage must be given, and no stage twice.
constexpr int MainStageCount = 25;
PackedStages packStages(const QList<NamedText>& texts);

// The map as a picture for a terminal: every 2 x 2 tile drawn whole, the hero's start block as S.
QString asciiPicture(const StageSource& source);

} // namespace stagetext
