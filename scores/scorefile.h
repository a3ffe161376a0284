// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The high-score file: one 400-byte record holding ten scores, names and dates.

#include "common/programvalues.h"

#include <QByteArray>
#include <QString>

namespace scores {

inline const QString ScoreFileName = QStringLiteral("SCORE.DAT");
constexpr int ScoreRecordLength = 400;
constexpr int ScoreDataLength = 220; // bytes of the record that carry the table
constexpr int NameBytes = 10;
constexpr int DateBytes = 8;
constexpr int NamesOffset = 40; // the ten names follow the ten 4-byte scores
constexpr int DatesOffset = 140;

QString scoreFilePath(); // in the data folder

ScoreTable defaultScoreTable();

// The record as stored: scores little-endian, names and dates in code page 932 padded with spaces,
// the unused tail zero.
QByteArray encodeScoreTable(const ScoreTable& table);
ScoreTable decodeScoreTable(const QByteArray& record);

// A name as it fits its 10-byte field: characters code page 932 lacks are dropped, a double-byte
// character that would not fit whole is left out, spaces pad the rest.
QByteArray nameField(const QString& name);
QByteArray dateField(const QString& date); // the same for the 8-byte date field
QString fieldText(const QByteArray& field); // the field's bytes read back as text

enum class ReadResult { Read, Missing, Short };
// A missing file, or one too short to hold a table, reads as the default table; the file itself is
// left alone until the table is next written.
ScoreTable readScoreTable(const QString& path, ReadResult* result = nullptr);
// The same as the record's 400 bytes: the file's own, zero-padded, or the default table's.
QByteArray readScoreRecord(const QString& path, ReadResult* result = nullptr);
// Replaces the file with the record in one step.
bool writeScoreRecord(const QString& path, const QByteArray& record, QString* why = nullptr);
// Replaces the file in one step, so a failed write leaves the old table whole.
bool writeScoreTable(const QString& path, const ScoreTable& table, QString* why = nullptr);

// What the player is told when the score file cannot be written.
QString scoreWriteFailedText(const QString& cause); // cause: platform::writeFailureCause

// Reads the score file into the program's table, as the screens do just before they use it.
void loadScoreTable();
// "SCORESAVE": the default table into the program's table and the file. False when the file could not
// be written (the player has been told).
bool saveDefaultScoreTable();

} // namespace scores
