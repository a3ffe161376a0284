// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 16-bit PCM mono WAV files.
#include <QByteArray>
#include <cstdint>
#include <vector>

namespace art {

QByteArray wavFile(const std::vector<int16_t>& samples, int sampleRate);

} // namespace art
