// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stage selection dialogs' number: moved by the arrows and the number pad, never past its bounds.

#include <cstdint>

namespace frontend {

// The shown number after a key other than Space and Esc.
int16_t stepStageChoice(int16_t shown, int code, int16_t low, int16_t high);

} // namespace frontend
