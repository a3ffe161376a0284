// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The recordings in a folder, as the replay browser lists them. Only each file's opening lines (up to its
// first event) and its last lines are read, so a folder of thousands opens at once; a file that cannot be
// read is listed with its fault rather than left out.

#include "replayfile.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace replay {

struct ListedReplay {
    QString path;
    QString fileName;
    QDateTime played;            // when the game began; the file's time when the file does not say
    int16_t startStage = 0;      // 0 when unknown
    bool reverse = false;
    int stagesPlayed = 0;        // stages the game was played on
    std::optional<Ending> ending;
    std::optional<int64_t> ticks;
    std::optional<PracticeOrigin> practice;
    bool kept = false;           // never removed by the rule that keeps the newest
    QString fault;               // Japanese, empty when the file's opening and end read well
};

// Reads one file's listing.
ListedReplay listedReplay(const QString& path);
// Every "*.rep" of the folder, newest first.
std::vector<ListedReplay> listReplays(const QString& folder);

// The names the recorder gives ("yyyyMMdd-HHmmss-sNN.rep", "r" after the stage for reverse mode, "-N"
// when two games end in the same second, "-p" for a practice game). Any other name is kept.
bool isAutomaticName(const QString& fileName);
// The name that marks a recording kept ("…-keep.rep"), and back.
QString keptName(const QString& automaticName);
QString unkeptName(const QString& keptFileName);

// Marks a recording kept or not by renaming it. Returns the new path, or an empty string and a Japanese
// message in *problem when it cannot (a hand-given name is kept for good and is left as it is).
QString setKept(const QString& path, bool kept, QString* problem);

// Play ticks as minutes and seconds of play, at the play screen's pace.
QString playLengthText(int64_t ticks);
// How a game ended, in the browser's words.
QString endText(game::GameEnd how);

} // namespace replay
