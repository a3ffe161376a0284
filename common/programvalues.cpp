// SPDX-License-Identifier: GPL-3.0-or-later
#include "programvalues.h"

// The one set of values for the whole program, made on the first call and shared by every caller.
ProgramValues& programValues()
{
    static ProgramValues values;
    return values;
}

void raiseContinueLimit(int16_t stage)
{
    ProgramValues& pv = programValues();
    // Only ever raised, never lowered.
    if (pv.ContinueLimit < stage)
        pv.ContinueLimit = stage;
}
