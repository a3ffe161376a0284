// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Record files and code page 932 text.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// Every writer below refuses to write into the shipped asset folder, and on failure puts in *why a sentence
// for the player that names the real cause (writeFailureCause).

// Reads record n (1-based) of length recordLength at offset (n - 1) * recordLength. A missing file is
// created empty (when the folder allows it); the part past the end of the file reads as zero bytes.
QByteArray readRecord(const QString& path, int recordLength, int n);
// Writes record n, creating the file or extending it as needed; every other byte stays as it was.
bool writeRecord(const QString& path, int recordLength, int n, const QByteArray& bytes, QString* why = nullptr);
// Replaces the whole file at once: a failure leaves the old file untouched. A folder that refuses the
// temporary file (read-only, but the file itself writable) gets the file rewritten in place instead.
bool replaceFile(const QString& path, const QByteArray& bytes, QString* why = nullptr);

// Why writing path failed, as one Japanese sentence; err is the errno of the failing call (0 if unknown).
QString writeFailureCause(const QString& path, int err);
// True for a path inside the shipped asset folder, which the game never writes.
bool isShippedFile(const QString& path);
// Removes what a killed save left behind in dir: the temporary files "<name>.XXXXXX" of the given names.
void removeLeftoverTemporaries(const QString& dir, const QStringList& names);

// Files a player can point at (recordings, stage text, replacement pictures and sounds, the data folder's
// records) are read only when they are regular files: a pipe or a device would make the program wait or
// read for ever. The check is made on the opened file, so nothing swapped in after it gets through.
struct ReadFile {
    std::optional<QByteArray> bytes;
    QString why; // one Japanese sentence naming the file, when bytes is empty
};
// The whole file, refused when it is not a regular file or holds more than maxBytes.
ReadFile readRegularFile(const QString& path, qint64 maxBytes);
// Why path is not a regular file to read, as one Japanese sentence; empty when it is one or does not exist.
QString notRegularFileCause(const QString& path);

// Code page 932. Characters it cannot hold are left out.
QByteArray toCp932(const QString& text);
QString fromCp932(const QByteArray& bytes);
// The first bytes of text, at most maxBytes, never ending in the middle of a double-byte character.
QByteArray cutCp932(const QByteArray& bytes, int maxBytes);
// One text line in code page 932 ending in CR LF, replacing the file.
bool writeTextLine(const QString& path, const QString& line, QString* why = nullptr);

} // namespace platform
