// SPDX-License-Identifier: GPL-3.0-or-later
#include "stageorder.h"

#include "stagefiles/stagecheck.h"
#include "stagefiles/stagefiles.h"

namespace game {

int16_t nextStage(int16_t cleared, const QString& mapPath)
{
    // Stage 100 wraps to 26, so the walk only circles through stages 26..100.
    auto after = [](int16_t s) { return s == 100 ? int16_t(26) : int16_t(s + 1); };
    int16_t s = after(cleared);
    if (cleared < stagefiles::FirstEditStage - 1)
        return s;
    for (int tries = 0; tries < 75 && s != cleared; ++tries, s = after(s))
        if (!stagefiles::isEmptySlot(stagefiles::readMap(mapPath, s)))
            return s;
    // When every other slot reads empty, the loop ends with s back on cleared, so that stage is
    // played again.
    return s == cleared ? cleared : after(cleared);
}

} // namespace game
