// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's message, input and file dialogs dressed like the game's windows, as the program's dialogs.

namespace platform {

// Makes them what dialogs() answers with whenever no other dialogs are set. Call once, after the
// application object is made.
void useQtDialogs();

} // namespace platform
