#pragma once
// Record files and code page 932 text.

#include <QByteArray>
#include <QString>

namespace platform {

// Reads record n (1-based) of length recordLength at offset (n - 1) * recordLength. A missing file is
// created empty (when the folder allows it); the part past the end of the file reads as zero bytes.
QByteArray readRecord(const QString& path, int recordLength, int n);
// Writes record n, creating the file or extending it as needed; every other byte stays as it was.
bool writeRecord(const QString& path, int recordLength, int n, const QByteArray& bytes);
// Replaces the whole file at once: a failure leaves the old file untouched.
bool replaceFile(const QString& path, const QByteArray& bytes);

// Code page 932. Characters it cannot hold are left out.
QByteArray toCp932(const QString& text);
QString fromCp932(const QByteArray& bytes);
// The first bytes of text, at most maxBytes, never ending in the middle of a double-byte character.
QByteArray cutCp932(const QByteArray& bytes, int maxBytes);
// One text line in code page 932 ending in CR LF, replacing the file.
bool writeTextLine(const QString& path, const QString& line);

} // namespace platform
