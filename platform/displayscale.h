// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One whole-number scale for every window. Qt enlarges all windows by the factor given before the
// application object exists: positions and sizes exactly, text drawn at the larger size, and pictures
// with hard pixels as long as nothing draws them with smooth sampling.

#include <QPixmap>
#include <QSize>

namespace platform {

constexpr int MaxDisplayScale = 8;
// The play window should take at most this share of the screen's free area, each way.
constexpr double DefaultScreenShare = 0.85;

// The largest whole k ≥ 1 (at most MaxDisplayScale) for which content × k fits in area × share.
int fittingScale(QSize content, QSize area, double share = 1.0);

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
// the desktop's settings beside the scale, so the screen is measured again only when it changed.
QSize rememberedAvailableScreen(const QString& signature);
void rememberAvailableScreen(const QString& signature, QSize area);

// Makes the coming application object show everything k times as large, exactly, whatever the desktop's
// own scaling says. Call before it exists.
void requestDisplayScale(int k);

// The factor the running application shows its windows at.
int displayScale();

// A picture for a label: enlarged to the display scale with hard pixels beforehand, since a label would
// enlarge it with smooth sampling.
QPixmap pixmapForScreen(const QImage& picture);

// The factor the player chose with --scale, 0 when none is remembered. Kept in the desktop's settings.
int rememberedDisplayScale();
void rememberDisplayScale(int k); // 0 forgets the choice
// Whether the game starts full screen, as the player chose in the settings window.
bool rememberedFullScreen();
void rememberFullScreen(bool on);

} // namespace platform
