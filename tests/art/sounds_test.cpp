// SPDX-License-Identifier: GPL-3.0-or-later
// The generated sounds: valid 16-bit PCM mono WAV files of a short, audible length, about equally loud
// on small speakers, each ending by fading out.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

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

const char* const kNames[] = {"load.wav", "hew.wav", "auch.wav", "beLL.wav", "show.wav",
                              "beep0.wav", "scream.wav", "appear.wav", "beep1.wav"};
constexpr double kRate = 22050;

std::vector<double> samples(const char* name)
{
    QFile f(QDir(QStringLiteral(KURONEMU_ASSET_DIR)).filePath(QString::fromLatin1(name)));
    std::vector<double> out;
    if (!f.open(QIODevice::ReadOnly))
        return out;
    const QByteArray b = f.readAll();
    for (int i = 44; i + 1 < b.size(); i += 2)
        out.push_back(int16_t(le16(b, i)) / 32768.0);
    return out;
}

// A second-order Butterworth filter from the audio-EQ cookbook, high- or low-pass.
std::vector<double> filtered(const std::vector<double>& x, double cutoff, bool highPass)
{
    const double w = 2 * M_PI * cutoff / kRate, alpha = std::sin(w) / (2 * M_SQRT1_2), cw = std::cos(w);
    const double b0 = highPass ? (1 + cw) / 2 : (1 - cw) / 2, b1 = highPass ? -(1 + cw) : 1 - cw, b2 = b0;
    const double a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
    std::vector<double> y(x.size());
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        y[i] = (b0 * x[i] + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2) / a0;
        x2 = x1;
        x1 = x[i];
        y2 = y1;
        y1 = y[i];
    }
    return y;
}

std::vector<double> band(const std::vector<double>& x, double low, double high)
{
    return filtered(filtered(filtered(filtered(x, low, true), low, true), high, false), high, false);
}

double dbfs(const std::vector<double>& x, size_t from = 0, size_t to = SIZE_MAX)
{
    to = std::min(to, x.size());
    double sum = 0;
    for (size_t i = from; i < to; ++i)
        sum += x[i] * x[i];
    // RMS against full scale: a full-scale square wave reads 0 dBFS, a full-scale sine -3
    return 10 * std::log10(std::max(1e-12, sum / std::max<size_t>(1, to - from)));
}

TEST(GeneratedSounds, areAboutEquallyLoudAboveTheLowestBass)
{
    // Laptop speakers give little below 150 Hz: what is heard of a sound is its level above it.
    double loudest = -200, softest = 0;
    for (const char* name : kNames) {
        const std::vector<double> x = samples(name);
        ASSERT_FALSE(x.empty()) << name;
        const double level = dbfs(filtered(filtered(x, 150, true), 150, true));
        RecordProperty(name, std::to_string(level) + " dBFS above 150 Hz, " + std::to_string(dbfs(x)) + " overall");
        loudest = std::max(loudest, level);
        softest = std::min(softest, level);
    }
    EXPECT_LE(loudest - softest, 6.0) << "loudest " << loudest << " dB, softest " << softest << " dB";
}

TEST(GeneratedSounds, burstHasABodyAndANoiseTail)
{
    const std::vector<double> x = samples("beep0.wav");
    ASSERT_GT(x.size(), size_t(kRate * 0.2));
    EXPECT_NEAR(dbfs(x), -14.0, 1.5) << "overall level";
    const std::vector<double> body = band(x, 80, 250), hiss = band(x, 300, 2000);
    EXPECT_GE(dbfs(body), dbfs(x) - 8) << "a body between 80 and 250 Hz";
    EXPECT_GE(dbfs(hiss), dbfs(x) - 12) << "a noise band between 300 and 2000 Hz";
    // the noise goes on after the crack: its second 100 ms keeps most of its level
    const size_t ms100 = size_t(kRate / 10);
    EXPECT_GE(dbfs(hiss, ms100, 2 * ms100), dbfs(hiss, 0, ms100) - 10) << "a tail, not only a crack";
}

TEST(GeneratedSounds, everySoundEndsByFadingOut)
{
    // A sound cut off at a high level ends in a click; each one's last 20 ms lie far under its loudest.
    const size_t window = size_t(kRate * 0.02);
    for (const char* name : kNames) {
        const std::vector<double> x = samples(name);
        ASSERT_GT(x.size(), 2 * window) << name;
        double loudest = -200;
        for (size_t at = 0; at + window <= x.size(); at += window / 2)
            loudest = std::max(loudest, dbfs(x, at, at + window));
        EXPECT_LE(dbfs(x, x.size() - window), loudest - 24) << name;
    }
}

} // namespace
