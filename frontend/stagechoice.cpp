// SPDX-License-Identifier: GPL-3.0-or-later
#include "stagechoice.h"

#include "platform/media/keys.h"

namespace frontend {

// Moves the shown stage number by at most one per key, never below low or above high.
int16_t stepStageChoice(int16_t shown, int code, int16_t low, int16_t high)
{
    namespace key = platform::key;
    // At low, Left or pad 4 falls through and leaves shown as it is.
    if ((code == key::Left || code == key::Pad4) && shown > low)
        return int16_t(shown - 1);
    if ((code == key::Right || code == key::Pad6) && shown < high)
        return int16_t(shown + 1);
    // Any other key, or a step past a bound, keeps the number unchanged.
    return shown;
}

} // namespace frontend
