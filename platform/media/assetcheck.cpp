// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/assetcheck.h"

#include <QBuffer>
#include <QImageReader>
#include <QCoreApplication>

namespace platform {

namespace {

// Callers keep at + 4 inside the buffer; the bytes are assembled little-endian whatever the host's
// byte order.
uint32_t le32(const QByteArray& b, qint64 at)
{
    const auto* p = reinterpret_cast<const uint8_t*>(b.constData()) + at;
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t le16(const QByteArray& b, qint64 at)
{
    const auto* p = reinterpret_cast<const uint8_t*>(b.constData()) + at;
    return uint16_t(p[0] | p[1] << 8);
}

// Appends v as four little-endian bytes, the order WAV headers use.
void put32(QByteArray& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xff));
}

void put16(QByteArray& b, uint16_t v)
{
    b.append(char(v & 0xff));
    b.append(char(v >> 8));
}

constexpr uint16_t FormatPcm = 1;
constexpr uint16_t FormatExtensible = 0xfffe;

} // namespace

QString checkWav(const QByteArray& bytes, WavInfo* info)
{
    WavInfo got;
    const qint64 size = bytes.size();
    // The size limit comes first, so an oversized file is refused before any of its headers are
    // looked at.
    if (size > MaxAssetFileBytes)
        return QCoreApplication::translate("Files", "ファイルが大きすぎます");
    // A RIFF form starts with "RIFF", a 4-byte size that is not checked, then "WAVE"; chunks
    // follow from byte 12.
    if (size < 12 || bytes.left(4) != "RIFF" || bytes.mid(8, 4) != "WAVE")
        return QCoreApplication::translate("Files", "WAV ファイルではありません");
    bool haveFormat = false;
    qint64 at = 12;
    // Every step moves forward by at least the 8-byte chunk header, so the walk ends.
    while (at + 8 <= size) {
        const QByteArray id = bytes.mid(at, 4);
        // The claimed size is read as unsigned 32-bit into 64 bits, so a huge claim cannot turn
        // negative; it only moves the walk past the end.
        const qint64 claimed = le32(bytes, at + 4);
        const qint64 body = at + 8;
        if (id == "fmt ") {
            // The fmt chunk must both claim and really hold 16 bytes: format, channels, rate, byte
            // rate, block align and bits per sample.
            if (claimed < 16 || body + 16 > size)
                return QCoreApplication::translate("Files", "音の形式が読めません");
            uint16_t format = le16(bytes, body);
            // An extensible header names its real format in the sub-format at offset 24; only when
            // all 40 bytes are present is that read, so extensible PCM passes as PCM.
            if (format == FormatExtensible && claimed >= 40 && body + 40 <= size)
                format = le16(bytes, body + 24); // the sub-format's first two bytes
            got.channels = le16(bytes, body + 2);
            got.sampleRate = int(le32(bytes, body + 4));
            const int blockAlign = le16(bytes, body + 12);
            got.bitsPerSample = le16(bytes, body + 14);
            const int bits = got.bitsPerSample;
            if (format != FormatPcm)
                return QCoreApplication::translate("Files", "圧縮された音は使えません（PCM だけです）");
            // Block align must equal channels times bytes per sample: 16-bit stereo needs 4,
            // 24-bit mono 3.
            if (got.channels < 1 || got.channels > 8 || got.sampleRate < 1000 || got.sampleRate > 192000
                || (bits != 8 && bits != 16 && bits != 24 && bits != 32) || blockAlign != got.channels * bits / 8)
                return QCoreApplication::translate("Files", "音の形式が正しくありません");
            haveFormat = true;
        } else if (id == "data") {
            // Samples that come before any fmt chunk cannot be interpreted, so the file is
            // refused.
            if (!haveFormat)
                return QCoreApplication::translate("Files", "音の形式が読めません");
            // The format checks make frame at least 1, so the modulo below is defined.
            const int frame = got.channels * got.bitsPerSample / 8;
            // A claim larger than the file is cut to what is there, then to whole frames: claimed
            // 1000 with 998 bytes left and 4-byte frames gives 996, and the sound is marked
            // repaired.
            qint64 held = std::min(claimed, size - body);
            held -= held % frame;
            if (held <= 0)
                return QCoreApplication::translate("Files", "音のデータがありません");
            if (held > MaxWavDataBytes)
                return QCoreApplication::translate("Files", "音が長すぎます");
            got.dataOffset = body;
            got.dataBytes = held;
            got.repaired = held != claimed;
            if (info)
                *info = got;
            return {};
        }
        // Chunks are padded to an even length, so an odd claim skips one extra byte.
        at = body + claimed + (claimed & 1);
    }
    // Running out of chunks gives the no-data reason when a format was seen, otherwise the
    // unreadable-format one.
    return haveFormat ? QCoreApplication::translate("Files", "音のデータがありません") : QCoreApplication::translate("Files", "音の形式が読めません");
}

QByteArray rebuildWav(const QByteArray& bytes, const WavInfo& info)
{
    QByteArray out;
    out.reserve(int(44 + info.dataBytes));
    out.append("RIFF");
    // The RIFF size counts everything after its own field: 4 for "WAVE", 24 for the fmt chunk, 8
    // for the data header, then the samples.
    put32(out, uint32_t(36 + info.dataBytes));
    out.append("WAVEfmt ");
    put32(out, 16);
    put16(out, FormatPcm);
    put16(out, uint16_t(info.channels));
    put32(out, uint32_t(info.sampleRate));
    const int frame = info.channels * info.bitsPerSample / 8;
    // Byte rate and block align are derived from the checked fields, so the rebuilt header agrees
    // with itself.
    put32(out, uint32_t(info.sampleRate * frame));
    put16(out, uint16_t(frame));
    put16(out, uint16_t(info.bitsPerSample));
    out.append("data");
    put32(out, uint32_t(info.dataBytes));
    // Only dataBytes from dataOffset are copied, so later chunks and any partial frame are left
    // behind; info must come from checkWav on these same bytes.
    out.append(bytes.mid(info.dataOffset, info.dataBytes));
    return out;
}

PictureCheck checkPicture(const QByteArray& bytes, const QSize& expected)
{
    if (bytes.size() > MaxAssetFileBytes)
        return {{}, QCoreApplication::translate("Files", "ファイルが大きすぎます")};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // reader.size() reads only the header, so a picture of the wrong size is reported without
    // decoding its pixels.
    const QSize size = reader.size();
    if (!size.isValid())
        return {{}, QCoreApplication::translate("Files", "絵として読めません")};
    if (size != expected)
        return {{},
                QCoreApplication::translate("Files", "大きさが %1×%2 です（%3×%4 のはずです）")
                    .arg(size.width())
                    .arg(size.height())
                    .arg(expected.width())
                    .arg(expected.height())};
    QImage image = reader.read();
    // The decoded image is checked again, since a damaged file can decode to nothing or to another
    // size than its header gave.
    if (image.isNull() || image.size() != expected)
        return {{}, QCoreApplication::translate("Files", "絵が壊れています")};
    return {std::move(image), {}};
}

} // namespace platform
