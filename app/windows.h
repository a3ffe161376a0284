// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's windows: each made once, on first use, and kept until the program ends, so its
// window-level values persist across closing and opening again. Wires the hand-over between screens.

void wireScreens();
// Lets every window go (the program does so as its event loop ends); a later wireScreens makes them anew.
void releaseScreens();
void openReplayBrowser(bool backToTitle); // --replays opens it without a way back to the title
void openOnline(bool backToTitle);        // --online opens it without a way back to the title
// Sends the queued runs in the background when the player's settings say so (a game just finished, or
// the program started with runs left from before). Loads the network code only when there is a run to send.
void sendQueuedRuns();
