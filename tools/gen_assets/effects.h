// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "canvas.h"

namespace art {

Canvas spiritFire(int n, int frames); // 20 x 20 frame n of a cycle of the given length

} // namespace art
