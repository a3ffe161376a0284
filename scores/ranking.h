// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ranking entry after a game over: does the score enter the table, where, and under what name.

#include "common/programvalues.h"

#include <QString>
#include <cstdint>

namespace scores {

constexpr int MaxNameChars = 8;

// The first rank whose stored score is strictly below score; 0 when it beats none of the ten.
int16_t findRank(const ScoreTable& table, int32_t score);

// Moves ranks rank..9 one down (the tenth is lost) and puts the new entry at rank.
void insertEntry(ScoreTable& table, int16_t rank, int32_t score, const QString& name, const QString& date);
// The same on the score file's 400-byte record. The rows that only move keep their bytes exactly, so
// names and dates that code page 932 cannot read back survive; only the new row is encoded, and the
// bytes past the table stay as they were.
QByteArray recordWithEntry(const QByteArray& record, int16_t rank, int32_t score, const QString& name,
                           const QString& date);

// The name as the player typed it, made storable: characters code page 932 cannot hold are dropped and
// the rest is cut to its first eight characters.
QString cleanPlayerName(const QString& typed);
// The letters of typed that code page 932 cannot hold, each once; empty when the name can be stored.
QString unstorableLetters(const QString& typed);

// The whole entry at a game over: reads the score file, asks for a name when the score ranks, writes the
// file, and shows the hall of fame (or the title when the score did not rank or could not be saved).
void rankingEntry(int32_t score);

} // namespace scores
