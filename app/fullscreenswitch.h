// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// F11 on the game's screens (the title, the play screen, the hall of fame, the recorded games, the ending)
// switches full screen on and off. The choice holds while the game hands over between them, so a screen
// one of them opens in full screen is shown there too; the editor shows as a window.

#include <functional>

class QWidget;

// mayGoFullScreen tells the windows F11 works on. With startFullScreen the first such window to show
// goes full screen at once.
void installFullScreenSwitch(std::function<bool(const QWidget*)> mayGoFullScreen, bool startFullScreen);

// Gives back a hosted window and lets the full screen go; for a way out of the program that does not pass
// through the application's event loop (watching a recording). Quitting the loop does it by itself.
void releaseFullScreenSwitch();
