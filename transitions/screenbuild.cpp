// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenbuild.h"

namespace transitions {

void ScreenBuild::BitArraySet(const QString& S, int Index)
{
    // Indexes outside 1..8 are ignored, so RowStrings[0] is never set.
    if (Index < 1 || Index > 8)
        return;
    RowStrings[Index] = S.left(8).leftJustified(8, QLatin1Char(' '));
}

void ScreenBuild::BitBuild(uint8_t* S) const
{
    for (int i = 1; i <= 8; ++i) {
        int value = 0;
        const QString& row = RowStrings[i];
        // For "10000001", characters 1 and 8 set bits 0 and 7, giving 129; padding spaces count as
        // 0.
        for (int k = 1; k <= 8 && k <= row.size(); ++k)
            if (row.at(k - 1) == QLatin1Char('1'))
                value += 1 << (k - 1);
        S[(i - 1) * 4] = uint8_t(value);
    }
}

} // namespace transitions
