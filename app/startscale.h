// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a forced scale must leave room for: the largest of the game's windows at 1x (the recorded games'
// list is the widest, the settings window the tallest) and a title bar of the desktop's own, which the
// scale does not enlarge. A test holds every window to it.

#include <QSize>

constexpr QSize LargestWindow(760, 470);
constexpr int TitleBarAllowance = 40;
