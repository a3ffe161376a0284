// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers shared by the front end's windows.

#include <QColor>
#include <QPixmap>
#include <QString>

class QLabel;
class QWidget;

#include "platform/desktop/ui.h"

namespace frontend {

// Flags of the small pages and dialogs: a tool window with only a close box.
void makeToolWindow(QWidget* w);
// A window of the given outer size in twips whose client area is at least minClientHeight high, so that
// no label is cut off at the bottom.
void setOuterTwipsAtLeast(QWidget* w, int widthTwips, int heightTwips, bool toolWindow, int minClientHeight);
void setBlackBackground(QWidget* w);
using platform::setTextColour;
// A picture of the asset folder as a pixmap of the expected size (black when missing).
QPixmap picture(const QString& name, int width, int height);
// Waits, with the event loop running, until w is hidden or closed.
void waitUntilHidden(QWidget* w);

inline const QColor Red{255, 0, 0};
inline const QColor Green{0, 255, 0};
inline const QColor Cyan{0, 255, 255};
inline const QColor Yellow{255, 255, 0};

} // namespace frontend
