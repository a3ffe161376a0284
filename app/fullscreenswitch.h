// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// F11 on the title or the play screen switches full screen on and off. The choice holds while the game
// hands over between those two screens; other windows (editor, hall of fame, pages) show as windows.

#include <functional>

class QWidget;

// mayGoFullScreen tells the windows F11 works on. With startFullScreen the first such window to show
// goes full screen at once.
void installFullScreenSwitch(std::function<bool(const QWidget*)> mayGoFullScreen, bool startFullScreen);

// Gives back a hosted window and lets the full screen go; for a way out of the program that does not pass
// through the application's event loop (watching a recording). Quitting the loop does it by itself.
void releaseFullScreenSwitch();
