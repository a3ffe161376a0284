// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers shared by the windows: fonts by the names the game uses, labels placed in pixels,
// window sizes given in twips, the classic colours.

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>

class QWidget;

namespace platform {

constexpr int TwipsPerPixel = 15;
constexpr int twipsToPixels(int twips) { return twips / TwipsPerPixel; }

namespace font {
inline const QString Brush = QStringLiteral("ＦＡ 隷書Ｍ");
inline const QString PGothic = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString Gothic = QStringLiteral("ＭＳ ゴシック");
inline const QString PMincho = QStringLiteral("ＭＳ Ｐ明朝");
} // namespace font

// Maps the four font names to the installed Debian fonts. Call once after the application object exists.
void installFontSubstitutions();
// A font of a point size as the game's screens were laid out for: 96 dots to the inch.
QFont makeFont(const QString& family, double points, bool bold = false, bool italic = false);

// Colours of the classic 16-colour table.
QColor classicColour(int index);

// A label at a pixel rectangle of its parent. A transparent background lets what is below show through.
QLabel* makeLabel(QWidget* parent, const QString& text, const QRect& rect, const QFont& font,
                  const QColor& fore, const QColor& back = QColor(), Qt::Alignment align = Qt::AlignLeft,
                  bool wrap = false);

// Changes a label's text colour; a label already in that colour is left alone (no repaint).
void setTextColour(QLabel* label, const QColor& colour);

// Window frames of the classic desktop: outer sizes in twips include a 3-pixel border each side and a
// caption bar; these give the client area a window of that outer size has.
constexpr int FrameWidth = 6;
constexpr int FrameHeight = 25;
constexpr int ToolFrameHeight = 22;
QSize clientSizeFromTwips(int widthTwips, int heightTwips, bool toolWindow = false);
// Fixes a window's client size for the given outer size in twips.
void setFixedOuterTwips(QWidget* w, int widthTwips, int heightTwips, bool toolWindow = false);
// Centres w over the other window.
void centreOver(QWidget* w, const QWidget* over);

} // namespace platform
