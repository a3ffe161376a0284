// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// M mutes and unmutes every sound, in every window, except where the player is typing text. The choice
// holds for this run; the settings window is where it is kept for the next.

class QObject;
class QWidget;

namespace platform {

// Installs the key on the application object; owned by it.
void installMuteKey();
// A window waiting for a key to bind takes every key, M too, as a text field does.
void setTakesEveryKey(QWidget* w, bool on);
// The filter itself, for a test that sends it events.
QObject* makeMuteKeyFilter(QObject* parent);

} // namespace platform
