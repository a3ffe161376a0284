// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers shared by the windows: fonts by the names the game uses, labels placed in pixels,
// window sizes given in twips, the classic colours.

#include "platform/media/fonts.h"

#include <QLabel>
#include <QRect>
#include <QString>

class QWidget;

namespace platform {

constexpr int TwipsPerPixel = 15;
constexpr int twipsToPixels(int twips) { return twips / TwipsPerPixel; }

// The font substitutions, and a style that draws the glyphs a font leaves blank from a fallback font.
// Call once after the application object exists.
void installWindowFonts();

// A label at a pixel rectangle of its parent. A transparent background lets what is below show through.
QLabel* makeLabel(QWidget* parent, const QString& text, const QRect& rect, const QFont& font,
                  const QColor& fore, const QColor& back = QColor(), Qt::Alignment align = Qt::AlignLeft,
                  bool wrap = false);

// Changes a label's text colour; a label already in that colour is left alone (no repaint).
void setTextColour(QLabel* label, const QColor& colour);
// Shows a one-line text in the label at the base font, or a pixel smaller at a time, down to
// smallestPixels, when it is wider than the label: a long message is read whole rather than cut.
void setTextFitting(QLabel* label, const QString& text, const QFont& base, int smallestPixels);

// Window frames of the classic desktop: outer sizes in twips include a 3-pixel border each side and a
// caption bar; these give the client area a window of that outer size has.
constexpr int FrameWidth = 6;
constexpr int FrameHeight = 25;
constexpr int ToolFrameHeight = 22;
QSize clientSizeFromTwips(int widthTwips, int heightTwips, bool toolWindow = false);
// Fixes a window's client size for the given outer size in twips.
void setFixedOuterTwips(QWidget* w, int widthTwips, int heightTwips, bool toolWindow = false);
// Centres w over the other window, wholly on the screen that shows it.
void centreOver(QWidget* w, const QWidget* over);
// Where a window of frame size frame at topLeft stands wholly inside available: moved in by the least it
// needs, its top-left corner kept inside when it is larger than the area.
QPoint insideArea(QPoint topLeft, QSize frame, const QRect& available);
// Moves w wholly onto the free area of the screen that shows near (w itself when null), by the least it
// needs. A window not yet shown is taken with the frame the window system will most likely give it.
void keepOnScreen(QWidget* w, const QWidget* near = nullptr);

} // namespace platform
