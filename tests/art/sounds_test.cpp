// The generated sounds: valid 16-bit PCM mono WAV files of a short, audible length.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdlib>

namespace {

uint32_t le32(const QByteArray& b, int at)
{
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16
           | uint32_t(uint8_t(b[at + 3])) << 24;
}

uint16_t le16(const QByteArray& b, int at)
{
    return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

TEST(GeneratedSounds, areShortAudiblePcmFiles)
{
    const char* const names[] = {"load.wav", "hew.wav",   "auch.wav",   "beLL.wav", "show.wav",
                                 "beep0.wav", "scream.wav", "appear.wav", "beep1.wav"};
    QList<QByteArray> seen;
    for (const char* name : names) {
        SCOPED_TRACE(name);
        QFile f(QDir(QStringLiteral(KURONEMU_ASSET_DIR)).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        ASSERT_GE(b.size(), 44);
        EXPECT_EQ(b.left(4), "RIFF");
        EXPECT_EQ(le32(b, 4), uint32_t(b.size() - 8));
        EXPECT_EQ(b.mid(8, 8), "WAVEfmt ");
        EXPECT_EQ(le16(b, 20), 1) << "PCM";
        EXPECT_EQ(le16(b, 22), 1) << "mono";
        EXPECT_EQ(le32(b, 24), 22050u);
        EXPECT_EQ(le16(b, 34), 16);
        EXPECT_EQ(b.mid(36, 4), "data");
        const uint32_t bytes = le32(b, 40);
        ASSERT_EQ(bytes, uint32_t(b.size() - 44));
        const double seconds = bytes / 2 / 22050.0;
        EXPECT_GE(seconds, 0.05);
        EXPECT_LE(seconds, 0.8);
        int peak = 0;
        for (int i = 44; i + 1 < b.size(); i += 2)
            peak = std::max(peak, std::abs(int(int16_t(le16(b, i)))));
        EXPECT_GT(peak, 8000) << "audible";
        EXPECT_FALSE(seen.contains(b)) << "each event has its own sound";
        seen.append(b);
    }
}

} // namespace
