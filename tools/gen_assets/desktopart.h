#pragma once
#include <QString>

namespace art {

// The pictures the desktop shows for the game rather than the game itself: the application icon in
// every hicolor size (icon-<n>.png) and the store screenshot (screenshot.png), written into outDir.
// Returns a process exit status.
int writeDesktopArt(const QString& outDir);

} // namespace art
