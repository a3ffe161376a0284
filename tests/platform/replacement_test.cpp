// SPDX-License-Identifier: GPL-3.0-or-later
// A player's PNG or WAV in the data folder replaces ours only when it can be used.
#include "platform/media/assetcheck.h"
#include "platform/core/paths.h"
#include "platform/media/pictures.h"
#include "platform/media/sound.h"
#include "tests/support/testenv.h"
#include "tests/support/testfiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Encodes a solid-colour image of the given size as PNG bytes in memory, ready to be written as a
// player's replacement file.
QByteArray pngOf(const QSize& size, QColor colour)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
}

// Loads the shipped picture from assetDir in RGB32, the format loaded surfaces are converted to
// below, so the comparison is pixel for pixel.
QImage ours(const QString& name)
{
    return QImage(QDir(assetDir()).filePath(name)).convertToFormat(QImage::Format_RGB32);
}

// A mono 16-bit WAV; dataClaim overrides the data chunk's size field.
QByteArray wav(int sampleBytes, uint32_t dataClaim = 0)
{
    // Builds the header field by field, little-endian with the low byte first: RIFF size 36 plus
    // the samples, a 16-byte PCM fmt chunk with one channel, 22050 samples and 44100 bytes a
    // second, 2-byte frames of 16 bits, then the data chunk filled with 0x11.
    QByteArray w;
    const auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) w.append(char((v >> (8 * i)) & 0xff)); };
    const auto put16 = [&](uint16_t v) { w.append(char(v & 0xff)); w.append(char(v >> 8)); };
    w += "RIFF";
    put32(36 + sampleBytes);
    w += "WAVEfmt ";
    put32(16);
    put16(1);
    put16(1);
    put32(22050);
    put32(44100);
    put16(2);
    put16(16);
    w += "data";
    // A dataClaim of zero means the true size is written, so wav(100, 0xffffffff) is 144 bytes
    // claiming far more samples than they hold.
    put32(dataClaim ? dataClaim : uint32_t(sampleBytes));
    w += QByteArray(sampleBytes, '\x11');
    return w;
}

} // namespace

TEST(ReplacementPictures, aUsablePictureReplacesOursAndAnUnusableOneFallsBackAndIsNamed)
{
    TestEnv env;
    EXPECT_EQ(refusedReplacementsText(), QString()); // nothing replaced yet

    // Pfire.png has the 41×211 size asked of it, so it replaces ours; the next three are refused
    // for their size, their damage and their size.
    writeFile(env.file("Pfire.png"), pngOf({41, 211}, Qt::green));
    writeFile(env.file("PChara.png"), pngOf({100, 100}, Qt::green));        // wrong size
    writeFile(env.file("PTomb.png"), QByteArray("\x89PNG\r\n\x1a\n broken")); // corrupt
    writeFile(env.file("sequel.png"), pngOf({1300, 1000}, Qt::green));      // far larger than ours

    // Green at (5, 5) shows the player's picture was used rather than the shipped one.
    EXPECT_EQ(loadPicture("Pfire.png", 41, 211).image().pixel(5, 5), QColor(Qt::green).rgb());
    for (const QString name : {"PChara.png", "PTomb.png", "sequel.png"}) {
        const QImage shipped = ours(name);
        // sequel.png is loaded with no size asked and is still refused, so the shipped picture
        // comes back for all three.
        const Surface got = name == "sequel.png" ? loadPicture(name) : loadPicture(name, shipped.width(), shipped.height());
        EXPECT_EQ(got.image().convertToFormat(QImage::Format_RGB32), shipped) << name.toStdString();
    }

    // The report names each refused file with its reason, the size case giving both the size found
    // and the one expected, and leaves the accepted file out.
    const QString told = refusedReplacementsText();
    EXPECT_TRUE(told.contains(QStringLiteral("PChara.png：大きさが 100×100 です（131×197 のはずです）"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("PTomb.png："))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("sequel.png：大きさが 1300×1000"))) << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("Pfire.png"))) << told.toStdString();
}

TEST(ReplacementSounds, aDamagedSoundFallsBackToOursAndAnOverlongClaimIsPlayedFromATrueCopy)
{
    TestEnv env;
    QTemporaryDir repairs;
    const QString ourBeep = QDir(assetDir()).filePath("beep0.wav");
    // With no player file in the data folder the shipped beep is chosen.
    EXPECT_EQ(chooseSoundFile("beep0.wav", repairs.path()), ourBeep);

    writeFile(env.file("beep0.wav"), wav(200));
    // A well-formed 200-byte WAV in the data folder replaces ours and is used where it lies.
    EXPECT_EQ(chooseSoundFile("beep0.wav", repairs.path()), env.file("beep0.wav"));

    // 144 bytes that claim 4 GiB of samples: a copy with the true size is played.
    writeFile(env.file("beep0.wav"), wav(100, 0xffffffff));
    // The overclaiming file is still used, but through a corrected copy written into the repairs
    // folder; checkWav on that copy finds nothing to repair and 100 data bytes.
    const QString fixed = chooseSoundFile("beep0.wav", repairs.path());
    EXPECT_TRUE(fixed.startsWith(repairs.path())) << fixed.toStdString();
    WavInfo info;
    ASSERT_EQ(checkWav(fileBytes(fixed), &info), QString());
    EXPECT_FALSE(info.repaired);
    EXPECT_EQ(info.dataBytes, 100);
    EXPECT_EQ(refusedReplacementsText(), QString()); // it is used, so nobody is told

    writeFile(env.file("beep0.wav"), QByteArray("RIFF....WAVEjunk"));
    // A file with RIFF and WAVE but no readable chunks falls back to ours and is named in the
    // report.
    EXPECT_EQ(chooseSoundFile("beep0.wav", repairs.path()), ourBeep);
    EXPECT_TRUE(refusedReplacementsText().contains(QStringLiteral("beep0.wav："))) << refusedReplacementsText().toStdString();
}
