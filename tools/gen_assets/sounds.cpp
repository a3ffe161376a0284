// SPDX-License-Identifier: GPL-3.0-or-later
// The nine sound effects, synthesised: short, each with its own colour, matching its event.
#include "catalogue.h"
#include "rng.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kRate = kSampleRate;
// Every effect's loudness above 150 Hz, in dB against full scale.
constexpr double kLoudness = -14.0;

class Voice {
public:
    explicit Voice(double seconds) : buf_(size_t(seconds * kRate), 0.0) {}
    size_t size() const { return buf_.size(); }
    double t(size_t i) const { return i / kRate; }
    void add(size_t i, double v) { buf_[i] += v; }

    // Levels the sound to the given loudness, measured as on small speakers (RMS above 150 Hz, in dB
    // against full scale), so that no effect drowns another; the peak never passes 0.95. The last
    // `release` seconds fade out along a half cosine, so that no sound ends in a click.
    std::vector<int16_t> finish(double loudnessDb = kLoudness, double release = 0.05) const
    {
        double peak = 1e-9;
        for (double v : buf_)
            peak = std::max(peak, std::abs(v));
        const double gain = std::min(std::pow(10.0, loudnessDb / 20) / std::max(1e-9, highPassedRms()), 0.95 / peak);
        std::vector<int16_t> out(buf_.size());
        const size_t fade = std::min(size_t(release * kRate), buf_.size() / 4);
        for (size_t i = 0; i < buf_.size(); ++i) {
            double v = buf_[i] * gain;
            if (i < 16) // no click at the start
                v *= i / 16.0;
            if (i + fade >= buf_.size())
                v *= 0.5 + 0.5 * std::cos(kPi * double(i + fade + 1 - buf_.size()) / fade);
            out[i] = int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
        }
        return out;
    }

private:
    // RMS after two second-order Butterworth high-passes at 150 Hz: what small speakers give of it
    double highPassedRms() const
    {
        std::vector<double> x = buf_;
        for (int pass = 0; pass < 2; ++pass) {
            const double w = 2 * kPi * 150 / kRate, alpha = std::sin(w) / std::sqrt(2.0), cw = std::cos(w);
            const double b0 = (1 + cw) / 2, b1 = -(1 + cw), a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
            double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
            for (double& v : x) {
                const double y = (b0 * v + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2) / a0;
                x2 = x1;
                x1 = v;
                y2 = y1;
                y1 = y;
                v = y;
            }
        }
        double sum = 0;
        for (double v : x)
            sum += v * v;
        return std::sqrt(sum / std::max<size_t>(1, x.size()));
    }

    std::vector<double> buf_;
};

// Band-limited waveforms, summed from their harmonics: a harmonic above the sample rate's half would
// fold back as a tone off the note's own series, so every harmonic stops short of it, fading out over
// 8-10 kHz instead of stopping dead as the pitch glides. `phase` counts cycles; `f` is the pitch in Hz.
constexpr double kFadeFrom = 8000, kTopHarmonic = 10000;

double harmonicWeight(double hz)
{
    if (hz <= kFadeFrom)
        return 1.0;
    if (hz >= kTopHarmonic)
        return 0.0;
    return 0.5 + 0.5 * std::cos(kPi * (hz - kFadeFrom) / (kTopHarmonic - kFadeFrom));
}

// Sum of weight(k) * sin(2 pi k phase) over the harmonics k = first, first + step, ... below the top.
template <typename Amplitude>
double harmonics(double phase, double f, int first, int step, Amplitude amplitude)
{
    const double x = 2 * kPi * std::fmod(phase, 1.0);
    double s = 0;
    for (int k = first; k * f < kTopHarmonic; k += step)
        s += amplitude(k) * harmonicWeight(k * f) * std::sin(k * x);
    return s;
}

double square(double phase, double f)
{
    return harmonics(phase, f, 1, 2, [](int k) { return 4 / (kPi * k); });
}

double saw(double phase, double f)
{
    return harmonics(phase, f, 1, 1, [](int k) { return 2 / (kPi * k); }); // a falling ramp
}

double tri(double phase, double f)
{
    // a sine series shifted a quarter cycle: the triangle's cosine series, as the naive shape starts at -1
    return harmonics(phase + 0.25, f, 1, 2, [](int k) { return (k % 4 == 1 ? -8 : 8) / (kPi * kPi * k * k); });
}

// Where one note hands over to the next, the two overlap for a short cross-fade, one fading out as the
// other fades in: a note that jumped in pitch or level from one sample to the next would
// spray a click of noise across the whole spectrum. Each note keeps its own phase.
// kCrossFade suits notes far apart in pitch; neighbouring notes a semitone apart, whose harmonics lie
// close together, need a longer and smoother hand-over to keep the space between them quiet.
constexpr double kCrossFade = 0.016, kSemitoneCrossFade = 0.032;

double fadingIn(double x, double fade) // 0 before -fade / 2, 1 after +fade / 2
{
    const double h = fade / 2;
    if (x <= -h)
        return 0;
    if (x >= h)
        return 1;
    // the running sum of a Blackman window: a step so smooth that its spectrum dies away fast
    const double u = (x + h) / fade;
    return (0.42 * u - 0.5 * std::sin(2 * kPi * u) / (2 * kPi) + 0.08 * std::sin(4 * kPi * u) / (4 * kPi)) / 0.42;
}

// How much is heard at time t of a note that sounds from `from` to `to` (the first note starts at 0 at
// full weight; the last lasts to the end): the weights of neighbouring notes always add up to one.
double noteWeight(double t, double from, double to, double fade = kCrossFade)
{
    return (from <= 0 ? 1.0 : fadingIn(t - from, fade)) * (1 - fadingIn(t - to, fade));
}

std::vector<int16_t> loadTick()
{
    Voice v(0.07);
    double ph = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        const double t = v.t(i);
        const double f = 1500 - 6000 * t;
        ph += f / kRate;
        v.add(i, square(ph, f) * std::exp(-t * 70) * 0.6 + tri(ph * 2, 2 * f) * std::exp(-t * 120) * 0.4);
    }
    return v.finish();
}

std::vector<int16_t> pickUp()
{
    // bright rising arpeggio; the top note rings out and dies away before the sound ends
    static const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0};
    constexpr double step = 0.07;
    Voice v(0.48);
    for (size_t i = 0; i < v.size(); ++i) {
        const double t = v.t(i);
        for (int n = 0; n < 4; ++n) {
            const double w = noteWeight(t, n * step, n == 3 ? 1e9 : (n + 1) * step);
            if (w <= 0)
                continue;
            // the envelope runs on smoothly into the cross-fade before the note's start: no kink
            const double local = t - n * step, ph = notes[n] * t;
            const double env = (n == 3 ? std::exp(-local * 13) : std::exp(-local * 14)) * 0.9;
            v.add(i, w * (0.6 * square(ph, notes[n]) + 0.4 * tri(ph * 2, 2 * notes[n])) * env);
        }
    }
    return v.finish();
}

std::vector<int16_t> downer()
{
    // a sad falling "wah, wah, waah": three steady notes, each a saw with a softer square under it, the
    // last one held and dying away
    static const struct {
        double from, hz;
    } notes[] = {{0.0, 523.3}, {0.1, 493.9}, {0.2, 440.0}};
    constexpr double len = 0.45;
    Voice v(len);
    for (size_t i = 0; i < v.size(); ++i) {
        const double t = v.t(i);
        for (int n = 0; n < 3; ++n) {
            const double w = noteWeight(t, notes[n].from, n == 2 ? 1e9 : notes[n + 1].from, kSemitoneCrossFade);
            if (w <= 0)
                continue;
            const double f = notes[n].hz, local = t - notes[n].from, ph = f * t;
            const double env = n < 2 ? 1.0 : std::exp(-local * 5); // the last one dies away
            v.add(i, w * (0.7 * saw(ph, f) + 0.3 * square(ph, f)) * env);
        }
    }
    return v.finish();
}

std::vector<int16_t> warpBell()
{
    static const double partials[][3] = {{1.0, 1.0, 3.2}, {2.76, 0.55, 5.0}, {5.40, 0.32, 7.5}, {8.93, 0.18, 11.0}, {0.5, 0.3, 2.5}};
    Voice v(0.7);
    for (size_t i = 0; i < v.size(); ++i) {
        const double t = v.t(i);
        double s = 0;
        for (const auto& p : partials)
            s += std::sin(2 * kPi * 784 * p[0] * t) * p[1] * std::exp(-t * p[2]);
        v.add(i, s * (1 + 0.15 * std::sin(2 * kPi * 6 * t)));
    }
    return v.finish(kLoudness, 0.25);
}

std::vector<int16_t> whoosh()
{
    Voice v(0.3);
    Rng rng(9001);
    double lp = 0, ph = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        const double t = v.t(i);
        const double cutoff = 0.05 + 0.5 * (t / 0.3);
        lp += (rng.unit() * 2 - 1 - lp) * cutoff;
        ph += (300 + 1400 * t / 0.3) / kRate;
        const double env = std::sin(kPi * t / 0.3);
        v.add(i, (lp * 1.4 + 0.35 * std::sin(2 * kPi * ph)) * env);
    }
    return v.finish();
}

std::vector<int16_t> boom()
{
    // The burst, the game's most frequent sound: a crack, a thump whose body (80-250 Hz) small speakers
    // still give, and a rumble of band-limited noise (300-2000 Hz) that dies away. Short, as the next
    // burst cuts it off.
    constexpr double len = 0.5;
    Voice v(len);
    Rng rng(9002);
    double lo1 = 0, lo2 = 0, hi1 = 0, hi2 = 0, ph = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        const double t = v.t(i);
        const double white = rng.unit() * 2 - 1;
        // noise band: two one-pole low-passes near 2 kHz minus two near 300 Hz
        lo1 += (white - lo1) * 0.43;
        lo2 += (lo1 - lo2) * 0.43;
        hi1 += (white - hi1) * 0.083;
        hi2 += (hi1 - hi2) * 0.083;
        const double rumble = (lo2 - hi2) * 2.4 * std::exp(-t * 7) * std::min(1.0, t / 0.006);
        // the thump falls from 220 to 90 Hz, with a second harmonic for small speakers
        ph += (90 + 130 * std::exp(-t * 18)) / kRate;
        const double thump = (std::sin(2 * kPi * ph) + 0.35 * std::sin(4 * kPi * ph)) * std::exp(-t * 8);
        const double crack = t < 0.015 ? white * (1 - t / 0.015) * 0.6 : 0.0;
        // driven into a soft clip, as a blast overloads the air: loud without a tall peak
        v.add(i, std::tanh(2.2 * (thump * 0.9 + rumble + crack)));
    }
    // its body lies partly below 150 Hz: levelled a little under the others there, it reads -14 dBFS
    // overall, as loud as they are
    return v.finish(kLoudness - 2.8, 0.08);
}

std::vector<int16_t> scream()
{
    Voice v(0.55);
    Rng rng(9003);
    double ph = 0, lp = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        const double t = v.t(i);
        const double contour = t < 0.12 ? 600 + 2500 * t : 900 - 700 * (t - 0.12);
        const double f = contour * (1 + 0.06 * std::sin(2 * kPi * 23 * t));
        ph += f / kRate;
        lp += (rng.unit() * 2 - 1 - lp) * 0.5;
        const double env = std::min(1.0, t * 30) * std::min(1.0, (0.55 - t) * 5);
        // a throaty saw with a breathy edge, through a crude "aah" formant
        const double s = saw(ph, f) * 0.6 + saw(ph * 1.5, f * 1.5) * 0.25 + lp * 0.3;
        v.add(i, s * env * (0.7 + 0.3 * std::sin(2 * kPi * 1100 * t)));
    }
    return v.finish();
}

std::vector<int16_t> apparition()
{
    // a ghostly theremin: a wavering sine that rises and sinks, a faint fifth above, a cold shimmer; the
    // title plays it on every menu move too, so it stays short
    constexpr double len = 0.6;
    Voice v(len);
    double p1 = 0, p2 = 0, p3 = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        const double t = v.t(i);
        const double glide = std::sin(kPi * t / len);
        const double f = 300 * std::pow(2.0, 0.6 * glide) * (1 + 0.025 * std::sin(2 * kPi * 5.5 * t));
        p1 += f / kRate;
        p2 += f * 1.5 / kRate;
        p3 += f * 4.02 / kRate;
        const double env = std::min(1.0, t / 0.1) * std::min(1.0, (len - t) / 0.25);
        v.add(i, (std::sin(2 * kPi * p1) + 0.35 * std::sin(2 * kPi * p2) + 0.12 * std::sin(2 * kPi * p3) * (0.5 + 0.5 * std::sin(2 * kPi * 13 * t))) * env);
    }
    return v.finish();
}

std::vector<int16_t> deathBeep()
{
    // short, because every enemy of a chain plays it a tick or two after the one before: the chain
    // then sounds as a run of falling blips (a high note, then a lower one dying away) instead of
    // cut-off tails
    static const double notes[] = {880, 587.3};
    constexpr double change = 0.07;
    Voice v(0.2);
    for (size_t i = 0; i < v.size(); ++i) {
        const double t = v.t(i);
        for (int n = 0; n < 2; ++n) {
            const double w = n == 0 ? noteWeight(t, 0, change) : noteWeight(t, change, 1e9);
            if (w <= 0)
                continue;
            const double f = notes[n], ph = f * t, env = n == 0 ? 1.0 : std::exp(-(t - change) * 14);
            v.add(i, w * (0.7 * square(ph, f) + 0.3 * tri(ph, f)) * env);
        }
    }
    return v.finish();
}

} // namespace

std::vector<SoundAsset> allSounds()
{
    return {
        {"load.wav", loadTick},   {"hew.wav", pickUp},   {"auch.wav", downer},
        {"beLL.wav", warpBell},   {"show.wav", whoosh},  {"beep0.wav", boom},
        {"scream.wav", scream},   {"appear.wav", apparition}, {"beep1.wav", deathBeep},
    };
}

} // namespace art
