// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace art {

// The pictures the desktop shows for the game rather than the game itself: the application icon in
// every hicolor size (icon-<n>.png), written into outDir. The store screenshots come from tools/screenshots.
// Returns a process exit status.
int writeDesktopArt(const QString& outDir);

} // namespace art
