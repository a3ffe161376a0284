// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens.h"

namespace screens {

Handlers& handlers()
{
    static Handlers h;
    return h;
}

} // namespace screens
