// SPDX-License-Identifier: GPL-3.0-or-later
#include "wav.h"

namespace art {
namespace {

void put32(QByteArray& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

void put16(QByteArray& b, uint16_t v)
{
    b.append(char(v & 0xFF));
    b.append(char(v >> 8));
}

} // namespace

QByteArray wavFile(const std::vector<int16_t>& samples, int sampleRate)
{
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    QByteArray b;
    b.reserve(int(44 + dataBytes));
    b.append("RIFF", 4);
    put32(b, 36 + dataBytes);
    b.append("WAVE", 4);
    b.append("fmt ", 4);
    put32(b, 16);                      // size of the format block
    put16(b, 1);                       // PCM
    put16(b, 1);                       // mono
    put32(b, uint32_t(sampleRate));
    put32(b, uint32_t(sampleRate) * 2); // bytes per second
    put16(b, 2);                       // bytes per frame
    put16(b, 16);                      // bits per sample
    b.append("data", 4);
    put32(b, dataBytes);
    for (int16_t s : samples)
        put16(b, uint16_t(s));
    return b;
}

} // namespace art
