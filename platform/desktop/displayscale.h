// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One whole-number scale for every window. Qt enlarges all windows by the factor given before the
// application object exists: positions and sizes exactly, text drawn at the larger size, and pictures
// with hard pixels as long as nothing draws them with smooth sampling.

#include <QPixmap>
#include <QSize>

class QScreen;

#include "platform/core/settingsfiles.h"

namespace platform {

// The play window should take at most this share of the screen's free area, each way.
constexpr double DefaultScreenShare = 0.85;

// The largest whole k ≥ 1 (at most MaxDisplayScale) for which content × k fits in area × share.
int fittingScale(QSize content, QSize area, double share = 1.0);

// A scale the player forced, lowered to the largest at which window (in window pixels, plus titleBar
// device pixels of the desktop's frame) fits in area; as it was when area is unknown.
int scaleThatFits(int forced, QSize window, QSize area, int titleBar);

// Measures the free area of the primary screen in device pixels with a short-lived application object.
// Call before the program's own application object exists; empty when there is no screen.
QSize measureAvailableScreen(int& argc, char** argv);

// The windowing platform QT_QPA_PLATFORM asks Qt for: its first choice, without options ("xcb",
// "wayland-egl", "offscreen"); empty when the variable asks for none and Qt picks by itself.
QString requestedPlatformName();

// What identifies the screens without starting Qt's windowing: the X display's name and the size of its
// root window in device pixels ("DISPLAY WxH"), read over a bare X connection of a millisecond. Empty when
// Qt would not use X (another platform, a Wayland session) or the display does not answer.
QString screenSignature();
// The free area measured on an earlier start with the same signature; empty when there is none. Kept in
// the game's state file, so the screen is measured again only when it changed.
QSize rememberedAvailableScreen(const QString& signature);
void rememberAvailableScreen(const QString& signature, QSize area);

// The size of screen in device pixels. A screen that is no whole number of window pixels (2560 at 3x) is
// 853 window pixels wide to Qt; on X with one screen its true width comes from the display itself, so
// that full screen centres its picture on the real screen, not one pixel off.
QSize screenDeviceSize(const QScreen* screen);

// Makes the coming application object show everything k times as large, exactly, whatever the desktop's
// own scaling says. Call before it exists.
void requestDisplayScale(int k);

// The factor the running application shows its windows at.
int displayScale();

// A picture for a label: enlarged to the display scale with hard pixels beforehand, since a label would
// enlarge it with smooth sampling.
QPixmap pixmapForScreen(const QImage& picture);

// The factor the player chose last, 0 for the automatic one: a --scale of a later start than the last
// Save, else the settings file's.
int rememberedDisplayScale();
// The settings window's choice, written with its Save; 0 is automatic.
void rememberDisplayScale(int k);
// A --scale (0 for --scale auto), kept in the state file until the next Save.
void rememberCommandLineScale(int k);
// Save makes the settings file's choices the ones in force again.
void forgetCommandLineChoices();
// Whether the game starts full screen, as the player chose in the settings window.
bool rememberedFullScreen();
void rememberFullScreen(bool on);

} // namespace platform
