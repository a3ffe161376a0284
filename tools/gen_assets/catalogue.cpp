// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue.h"

namespace art {

Pictures allPictures()
{
    // Groups are appended in this fixed order. Entries are only pushed, so each group's order is
    // kept as given.
    Pictures p;
    addTilePictures(p);
    addHeroPictures(p);
    addYokaiPictures(p);
    addEffectPictures(p);
    addItemPictures(p);
    addScreenPictures(p);
    addKeyPictures(p);
    return p;
}

} // namespace art
