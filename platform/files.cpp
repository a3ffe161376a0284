/*
 * Gives fixed-length record access to files by 1-based record number, replaces whole files in one
 * step through QSaveFile, and converts text to and from code page 932 with Qt's windows-31j codec.
 * writeTextLine chains both halves: it encodes with toCp932, appends CR LF and hands the bytes to
 * replaceFile. cutCp932 trims encoded bytes by lead-byte ranges alone, without decoding them.
 */
#include "files.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {

QByteArray readRecord(const QString& path, int recordLength, int n)
{
    // Every early return gives this zero-filled buffer, and a short read leaves its tail zero.
    QByteArray out(recordLength, '\0');
    if (n < 1 || recordLength <= 0)
        return out;
    QFile f(path);
    if (!f.exists()) {
        f.open(QIODevice::WriteOnly); // an attempt to open for random access makes the file
        return out;
    }
    if (!f.open(QIODevice::ReadOnly))
        return out;
    // Record 3 of length 64 starts at byte 128; the qint64 product keeps large record numbers from
    // overflowing int.
    const qint64 offset = qint64(n - 1) * recordLength;
    if (offset >= f.size() || !f.seek(offset))
        return out;
    const QByteArray got = f.read(recordLength);
    std::copy(got.begin(), got.end(), out.begin());
    return out;
}

bool writeRecord(const QString& path, int recordLength, int n, const QByteArray& bytes)
{
    if (n < 1 || bytes.size() != recordLength)
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    const qint64 offset = qint64(n - 1) * recordLength;
    // Growing the file fills the gap before the record with zero bytes; a record at or before the
    // end needs no resize.
    if (f.size() < offset && !f.resize(offset))
        return false;
    if (!f.seek(offset))
        return false;
    if (f.write(bytes) != bytes.size())
        return false;
    return f.flush();
}

bool replaceFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(bytes) != bytes.size()) {
        // Cancelling discards the temporary file, so the old file stays as it was.
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

QByteArray toCp932(const QString& text)
{
    QStringEncoder enc("windows-31j");
    QByteArray out;
    // Character by character, so one that code page 932 lacks is dropped instead of becoming "?".
    for (int i = 0; i < text.size();) {
        // A surrogate pair is encoded as one unit; a lone high surrogate at the end is tried alone
        // and dropped if it fails.
        const int len = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        // A fresh encoder for each character keeps one failure from marking every later character
        // as an error.
        QStringEncoder one("windows-31j");
        const QByteArray b = one.encode(QStringView(text).mid(i, len));
        if (!one.hasError())
            out += b;
        i += len;
    }
    return out;
}

QString fromCp932(const QByteArray& bytes)
{
    QStringDecoder dec("windows-31j");
    return dec.decode(bytes);
}

static bool isLeadByte(uint8_t b)
{
    // In code page 932 the first byte of a double-byte character lies in 0x81–0x9F or 0xE0–0xFC.
    return (b >= 0x81 && b <= 0x9f) || (b >= 0xe0 && b <= 0xfc);
}

QByteArray cutCp932(const QByteArray& bytes, int maxBytes)
{
    int i = 0;
    while (i < bytes.size()) {
        const int len = isLeadByte(uint8_t(bytes[i])) ? 2 : 1;
        // Example: with maxBytes 3, a single-byte character followed by a double-byte one keeps
        // all 3 bytes; two double-byte characters keep only 2.
        if (i + len > maxBytes)
            break;
        i += len;
    }
    return bytes.left(i);
}

bool writeTextLine(const QString& path, const QString& line)
{
    return replaceFile(path, toCp932(line) + "\r\n");
}

} // namespace platform
