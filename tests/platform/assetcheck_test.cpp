// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/assetcheck.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Appends v as four bytes, lowest first, which is the little-endian order RIFF uses for its sizes
// and format fields.
void put32(QByteArray& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xff));
}

// Appends v as two bytes, low byte first, the little-endian order of a RIFF field.
void put16(QByteArray& b, uint16_t v)
{
    b.append(char(v & 0xff));
    b.append(char(v >> 8));
}

// Builds one RIFF chunk: a four-byte id, a size, then the body. A body of odd length gets a zero
// pad byte, so chunk("LIST", "odd") is 4 + 4 + 3 + 1 = 12 bytes with size 3. When claimed is
// given, that size is written instead of the real one and no pad is added, so a test can make a
// chunk lie about its length.
QByteArray chunk(const char* id, const QByteArray& body, int64_t claimed = -1)
{
    QByteArray c(id, 4);
    put32(c, uint32_t(claimed < 0 ? body.size() : claimed));
    c += body;
    if (claimed < 0 && (body.size() & 1))
        c.append('\0');
    return c;
}

// Builds the 16-byte PCM format body: format tag, channels, rate, bytes per second, block size,
// bits. For 2 channels of 16 bits the block size is 4 and the byte rate at 44100 is 176400.
// blockAlign overrides the block size so a test can make it disagree.
QByteArray fmtBody(uint16_t format, int channels, int rate, int bits, int blockAlign = -1)
{
    QByteArray f;
    put16(f, format);
    put16(f, uint16_t(channels));
    put32(f, uint32_t(rate));
    put32(f, uint32_t(rate * channels * bits / 8));
    put16(f, uint16_t(blockAlign < 0 ? channels * bits / 8 : blockAlign));
    put16(f, uint16_t(bits));
    return f;
}

QByteArray riff(const QByteArray& chunks)
{
    QByteArray r("RIFF");
    // The RIFF size counts the "WAVE" tag plus the chunks, not the eight bytes of "RIFF" and the
    // size itself.
    put32(r, uint32_t(4 + chunks.size()));
    return r + "WAVE" + chunks;
}

// Varying bytes, so a slice taken from the wrong offset or of the wrong length fails the
// comparison.
QByteArray samples(int n)
{
    QByteArray s;
    for (int i = 0; i < n; ++i)
        s.append(char(i * 37));
    return s;
}

// Encodes a red picture of the given size as PNG bytes in memory.
QByteArray png(const QSize& size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
}

// Bitwise CRC-32 with the reflected polynomial 0xedb88320, the checksum PNG stores after each
// chunk.
uint32_t crc32(const QByteArray& b)
{
    uint32_t c = 0xffffffffu;
    for (const char ch : b) {
        c ^= uint8_t(ch);
        // 0u - (c & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is XORed in only then.
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return ~c;
}

} // namespace

TEST(ReplacementWav, usableSoundsPassAndTheirDataIsFound)
{
    const QByteArray data = samples(400);
    // The LIST body has three bytes, so its chunk carries a pad byte. The data that follows starts
    // one byte later than the size field alone would say.
    const QByteArray wav = riff(chunk("fmt ", fmtBody(1, 1, 22050, 16)) + chunk("LIST", "odd") + chunk("data", data));
    WavInfo info;
    ASSERT_EQ(checkWav(wav, &info), QString());
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.sampleRate, 22050);
    EXPECT_EQ(info.bitsPerSample, 16);
    EXPECT_EQ(wav.mid(info.dataOffset, info.dataBytes), data); // the odd LIST chunk's pad byte is skipped
    EXPECT_FALSE(info.repaired);
}

TEST(ReplacementWav, aDataSizeBeyondTheFileIsCutToWholeFramesAndRebuilt)
{
    // 144 bytes whose data chunk claims 4 GiB: only the bytes present count.
    const QByteArray wav = riff(chunk("fmt ", fmtBody(1, 2, 44100, 16)) + chunk("data", samples(102), 0xffffffff));
    // The RIFF header is 12 bytes, the format chunk 8 + 16 and the data chunk header 8, which with
    // the 102 bytes gives 146.
    ASSERT_EQ(wav.size(), 146);
    WavInfo info;
    ASSERT_EQ(checkWav(wav, &info), QString());
    EXPECT_TRUE(info.repaired);
    EXPECT_EQ(info.dataBytes, 100); // 102 bytes hold 25 whole frames of 4 bytes
    const QByteArray rebuilt = rebuildWav(wav, info);
    WavInfo again;
    ASSERT_EQ(checkWav(rebuilt, &again), QString());
    EXPECT_FALSE(again.repaired);
    // 44 is the 12-byte RIFF header, the 24-byte format chunk and the 8-byte data header, with no
    // other chunks kept.
    EXPECT_EQ(rebuilt.size(), 44 + 100);
    // samples() depends only on the index, so the first 100 of the 102 bytes equal samples(100).
    EXPECT_EQ(rebuilt.mid(again.dataOffset, again.dataBytes), samples(100));
    EXPECT_EQ(again.channels, 2);
    EXPECT_EQ(again.sampleRate, 44100);
}

TEST(ReplacementWav, unusableSoundsAreRefusedWithAReason)
{
    const QByteArray fmt = chunk("fmt ", fmtBody(1, 1, 22050, 16));
    // The data is two bytes longer than MaxWavDataBytes.
    QByteArray tooLong = riff(fmt + chunk("data", QByteArray(MaxWavDataBytes + 2, '\0')));
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // Each case breaks one rule. A format tag of 2 is not PCM. Two 16-bit channels need a block of
    // 4, not 2. The 12-bit case passes a block of 2 because 12 / 8 would give 1. The short format
    // chunk keeps 10 of its 16 bytes. The cut-off format chunk claims 4000 bytes that are not
    // there.
    const Case cases[] = {
        {"empty", {}},
        {"not RIFF", QByteArray("RIFX") + riff(fmt).mid(4)},
        {"not WAVE", riff(fmt).replace(8, 4, "AVI ")},
        {"compressed", riff(chunk("fmt ", fmtBody(2, 1, 22050, 4)) + chunk("data", samples(10)))},
        {"no format before the data", riff(chunk("data", samples(10)) + fmt)},
        {"no data", riff(fmt)},
        {"empty data", riff(fmt + chunk("data", {}))},
        {"less than one frame", riff(chunk("fmt ", fmtBody(1, 2, 22050, 16)) + chunk("data", "abc"))},
        {"block size that disagrees", riff(chunk("fmt ", fmtBody(1, 2, 22050, 16, 2)) + chunk("data", samples(8)))},
        {"no channels", riff(chunk("fmt ", fmtBody(1, 0, 22050, 16, 0)) + chunk("data", samples(8)))},
        {"12-bit samples", riff(chunk("fmt ", fmtBody(1, 1, 22050, 12, 2)) + chunk("data", samples(8)))},
        {"absurd rate", riff(chunk("fmt ", fmtBody(1, 1, 7, 16)) + chunk("data", samples(8)))},
        {"short format chunk", riff(chunk("fmt ", fmtBody(1, 1, 22050, 16).left(10)) + chunk("data", samples(8)))},
        {"format chunk past the end", riff(chunk("fmt ", fmtBody(1, 1, 22050, 16), 4000))},
        {"a chunk claiming 4 GiB before the data", riff(fmt + chunk("junk", "xx", 0xffffffff) + chunk("data", samples(8)))},
        {"too long", tooLong},
    };
    // Only the presence of a reason is checked, not its wording. The case name is printed when a
    // case is wrongly accepted.
    for (const Case& c : cases) {
        WavInfo info;
        EXPECT_FALSE(checkWav(c.bytes, &info).isEmpty()) << c.name;
    }
}

TEST(ReplacementPicture, onlyAWholePictureOfTheSheetsSizeIsUsed)
{
    // Width and height differ, so a decoder that swapped them would fail the size check.
    const PictureCheck good = checkPicture(png({41, 211}), {41, 211});
    EXPECT_EQ(good.problem, QString());
    EXPECT_EQ(good.image.size(), QSize(41, 211));
    EXPECT_EQ(good.image.pixel(20, 100), QColor(Qt::red).rgb());

    // A valid PNG that is halved below, leaving a readable header but missing image data.
    const QByteArray whole = png({131, 197});
    struct Case {
        const char* name;
        QByteArray bytes;
        QString problemContains;
    };
    const Case cases[] = {
        {"another size", png({130, 197}), QStringLiteral("130×197")},
        {"not a picture", QByteArray("this is not a picture"), QStringLiteral("読めません")},
        {"cut short", whole.left(whole.size() / 2), QStringLiteral("壊れています")},
    };
    for (const Case& c : cases) {
        const PictureCheck got = checkPicture(c.bytes, {131, 197});
        // A refused picture never comes back with an image alongside its problem.
        EXPECT_TRUE(got.image.isNull()) << c.name;
        EXPECT_TRUE(got.problem.contains(c.problemContains)) << c.name << ": " << got.problem.toStdString();
    }
}

TEST(ReplacementPicture, aHugePictureIsRefusedFromItsHeaderAlone)
{
    // The header of a 30000 × 30000 picture with a few bytes of data: decoding it would need 3.6 GB.
    QByteArray bytes = png({30000, 1});
    // The 13 IHDR data bytes follow the four-byte type: width at +4, height at +8, and the CRC
    // after them at +17.
    const int ihdr = bytes.indexOf("IHDR");
    ASSERT_GT(ihdr, 0);
    const char height[4] = {0, 0, 0x75, 0x30};
    bytes.replace(ihdr + 8, 4, QByteArray(height, 4)); // height 30000
    // The CRC covers the type and the data. Without recomputing it the decoder could reject the
    // chunk as corrupt, and the test would pass without reaching the size check.
    const uint32_t sum = crc32(bytes.mid(ihdr, 4 + 13));
    // PNG stores the CRC big-endian.
    const char sumBytes[4] = {char(sum >> 24), char(sum >> 16), char(sum >> 8), char(sum)};
    bytes.replace(ihdr + 17, 4, QByteArray(sumBytes, 4));
    // The expected size differs from the header's, and the message must name 30000×30000. That
    // shows the refusal came from the declared size, not from decoding.
    const PictureCheck got = checkPicture(bytes, {640, 480});
    EXPECT_TRUE(got.image.isNull());
    EXPECT_TRUE(got.problem.contains(QStringLiteral("30000×30000"))) << got.problem.toStdString();
}
