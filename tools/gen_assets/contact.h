// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

namespace art {

// Every picture enlarged three times (large screen pictures once) on a labelled grid, for review.
// A sound drawn as its waveform over its length (one pixel a millisecond), for the same review.
QImage waveformPicture(const std::vector<int16_t>& samples);

QImage contactSheet(const std::vector<std::pair<QString, QImage>>& pictures);

} // namespace art
