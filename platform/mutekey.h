// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// M mutes and unmutes every sound, in every window, except where the player is typing text. The choice
// holds for this run; the settings window is where it is kept for the next.

class QObject;

namespace platform {

// Installs the key on the application object; owned by it.
void installMuteKey();
// The filter itself, for a test that sends it events.
QObject* makeMuteKeyFilter(QObject* parent);

} // namespace platform
