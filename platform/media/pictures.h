// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's pictures, and the player's pictures and sounds that replace ours (paths.h says where both
// are looked up).

#include "platform/media/surface.h"

#include <QString>

namespace platform {

// A player's picture or sound that replaces ours is used only when it passes the checks of assetcheck.h;
// a picture must have the size of ours. What is wrong with the replacement of name (empty when there is
// none or it is usable), and one message naming every refused replacement, for the start of the program.
QString replacementProblem(const QString& name);
QString refusedReplacementsText();

// A picture: the player's replacement when usable, else ours. A picture missing or unreadable in both
// places, or one of another size than the game expects, gives a black surface of the expected size.
Surface loadPicture(const QString& name, int width, int height);
Surface loadPicture(const QString& name); // the size of ours; missing gives a null surface

} // namespace platform
