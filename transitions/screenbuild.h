// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns eight "0"/"1" row strings into the bytes of one 8 x 8 pattern block.

#include <QString>
#include <array>
#include <cstdint>

namespace transitions {

constexpr int PatternBlockSize = 32; // eight rows of four bytes, bottom row first

class ScreenBuild {
public:
    // RowStrings(Index) = S fitted to 8 characters (padded with spaces, or cut).
    void BitArraySet(const QString& S, int Index);
    // Writes the first byte of each row of the block: character k of a row string, "1", sets bit k - 1.
    void BitBuild(uint8_t* S) const;

    std::array<QString, 9> RowStrings; // 1..8
};

} // namespace transitions
