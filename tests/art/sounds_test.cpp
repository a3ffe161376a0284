// SPDX-License-Identifier: GPL-3.0-or-later
// The generated sounds: valid 16-bit PCM mono WAV files of a short, audible length, about equally loud
// on small speakers, each ending by fading out, their steady notes free of folded-back tones.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <vector>
#include "platform/core/paths.h"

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
        QFile f(QDir(platform::builtAssetDir()).filePath(QString::fromLatin1(name)));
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
    QFile f(QDir(platform::builtAssetDir()).filePath(QString::fromLatin1(name)));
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

// The spectrum of x[from, from + n) under a four-term Blackman-Harris window, whose side lobes lie below
// -92 dB: in dB against the strongest bin, bin k standing for k * rate / n Hz.
std::vector<double> spectrumDb(const std::vector<double>& x, size_t from, size_t n)
{
    std::vector<double> w(n);
    for (size_t i = 0; i < n; ++i) {
        const double a = 2 * M_PI * double(i) / double(n - 1);
        w[i] = x[from + i] * (0.35875 - 0.48829 * std::cos(a) + 0.14128 * std::cos(2 * a) - 0.01168 * std::cos(3 * a));
    }
    std::vector<double> db(n / 2);
    double top = 1e-30;
    for (size_t k = 0; k < n / 2; ++k) {
        double re = 0, im = 0;
        for (size_t i = 0; i < n; ++i) {
            const double a = 2 * M_PI * double(k) * double(i) / double(n);
            re += w[i] * std::cos(a);
            im -= w[i] * std::sin(a);
        }
        db[k] = re * re + im * im;
        top = std::max(top, db[k]);
    }
    for (double& v : db)
        v = 10 * std::log10(std::max(v / top, 1e-30));
    return db;
}

TEST(GeneratedSounds, steadyNotesHaveNoTonesOffTheirHarmonics)
{
    // A waveform with corners, sampled as it is, folds its harmonics above 11 kHz back down as tones that
    // belong to no note. Within each steady note, every part of the spectrum louder than -50 dB must lie
    // on a harmonic of the note (within the window's main lobe).
    const struct {
        const char* file;
        double from; // seconds
        double hz;
    } notes[] = {
        {"hew.wav", 0.010, 1046.5},  {"hew.wav", 0.080, 1318.5}, {"hew.wav", 0.150, 1568.0},
        {"hew.wav", 0.250, 2093.0},  {"auch.wav", 0.020, 523.3}, {"auch.wav", 0.120, 493.9},
        {"auch.wav", 0.240, 440.0},  {"beep1.wav", 0.015, 880.0}, {"beep1.wav", 0.100, 587.3},
    };
    constexpr size_t n = 1024;
    constexpr double binHz = kRate / n, lobeHz = 5 * binHz, floorDb = -50;
    for (const auto& note : notes) {
        SCOPED_TRACE(testing::Message() << note.file << " at " << note.from << " s, " << note.hz << " Hz");
        const std::vector<double> x = samples(note.file);
        const size_t from = size_t(note.from * kRate);
        ASSERT_LE(from + n, x.size());
        const std::vector<double> db = spectrumDb(x, from, n);
        size_t strongest = 0;
        double worst = -200, worstHz = 0;
        for (size_t k = 1; k < db.size(); ++k) {
            if (db[k] > db[strongest])
                strongest = k;
            const double hz = k * binHz, harmonic = std::max(1.0, std::round(hz / note.hz)) * note.hz;
            if (std::abs(hz - harmonic) > lobeHz && db[k] > worst) {
                worst = db[k];
                worstHz = hz;
            }
        }
        EXPECT_NEAR(strongest * binHz, note.hz, lobeHz) << "the note itself is the strongest tone";
        EXPECT_LT(worst, floorDb) << "a tone at " << worstHz << " Hz";
        std::printf("%s at %.3f s (%.1f Hz): strongest tone off its harmonics %.1f dB at %.0f Hz\n", note.file,
                    note.from, note.hz, worst, worstHz);
    }
}

// The floor of a spectrum: the median level, against its strongest bin, of the bins between 100 Hz and
// 10 kHz that lie off every harmonic of the given notes (beyond the window's main lobe).
double spectrumFloor(const std::vector<double>& db, std::initializer_list<double> notes, double binHz, double lobeHz)
{
    std::vector<double> off;
    for (size_t k = 1; k < db.size(); ++k) {
        const double hz = k * binHz;
        if (hz < 100 || hz > 10000)
            continue;
        bool onHarmonic = false;
        for (double f : notes)
            onHarmonic = onHarmonic || std::abs(hz - std::max(1.0, std::round(hz / f)) * f) <= lobeHz;
        if (!onHarmonic)
            off.push_back(db[k]);
    }
    if (off.empty())
        return 0;
    std::nth_element(off.begin(), off.begin() + off.size() / 2, off.end());
    return off[off.size() / 2];
}

TEST(GeneratedSounds, noteChangesAreCleanCrossFades)
{
    // A note that jumps to the next from one sample to another sprays a click of noise over the whole
    // spectrum. Across each change the floor between the two notes' harmonics must stay within 20 dB of
    // its level within the steady notes on either side (same window, same bins).
    const struct {
        const char* file;
        double before, change, after; // seconds: inside the first note, the change, inside the second
        double fromHz, toHz;
    } changes[] = {
        {"hew.wav", 0.010, 0.07, 0.080, 1046.5, 1318.5},  {"hew.wav", 0.080, 0.14, 0.150, 1318.5, 1568.0},
        {"hew.wav", 0.150, 0.21, 0.220, 1568.0, 2093.0},  {"auch.wav", 0.020, 0.10, 0.120, 523.3, 493.9},
        {"auch.wav", 0.120, 0.20, 0.240, 493.9, 440.0},   {"beep1.wav", 0.015, 0.07, 0.100, 880.0, 587.3},
    };
    constexpr size_t n = 1024;
    constexpr double binHz = kRate / n, lobeHz = 5 * binHz;
    for (const auto& c : changes) {
        SCOPED_TRACE(testing::Message() << c.file << " at " << c.change << " s");
        const std::vector<double> x = samples(c.file);
        const size_t at = size_t(c.change * kRate) - n / 2;
        ASSERT_LE(size_t(c.after * kRate) + n, x.size());
        const double steady = std::max(
            spectrumFloor(spectrumDb(x, size_t(c.before * kRate), n), {c.fromHz, c.toHz}, binHz, lobeHz),
            spectrumFloor(spectrumDb(x, size_t(c.after * kRate), n), {c.fromHz, c.toHz}, binHz, lobeHz));
        const double across = spectrumFloor(spectrumDb(x, at, n), {c.fromHz, c.toHz}, binHz, lobeHz);
        EXPECT_LE(across, steady + 20) << "floor across the change " << across << " dB, in the notes " << steady << " dB";
        std::printf("%s at %.2f s: floor across the change %.1f dB, within the notes %.1f dB\n", c.file, c.change,
                    across, steady);
    }
}

} // namespace
