// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stage pack: several stages in one text file, for sharing a whole set (docs/stage-text.md).
//
//   # comment lines and blank lines are ignored
//   pack 1                       the first line that is not a comment: the version of this form
//   title 夜の墓場めぐり          the pack's title, to the end of the line
//   author なまえ                 who made it (may be left empty)
//   comment ひとこと              optional; may be given on several lines
//   begin                        then each stage, a stage text between "begin" and "end"
//   ...
//   end
//
// The stages go into the slots their "stage" lines name.

#include "stagefiles/stagetext.h"

#include <QList>
#include <QString>

namespace stagetext {

constexpr int PackVersion = 1;
// A pack of every slot is about 100 KiB; anything far larger is some other file.
constexpr qint64 LargestPack = 4 * 1024 * 1024;

struct PackHeader {
    QString title, author, comment; // comment lines joined by '\n'
};

struct StagePack {
    PackHeader header;
    QList<StageSource> stages; // in the order of the file
};

struct PackResult {
    StagePack pack;
    QList<Fault> faults; // lines are the pack's own; the texts name the stage
    bool ok() const { return faults.isEmpty(); }
};

PackResult parsePack(const QByteArray& text);
// The text of a pack; parsePack reads it back as the same pack (header values on one line each, trimmed).
QByteArray writePack(const StagePack& pack);

} // namespace stagetext
