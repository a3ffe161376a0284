// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fonts by the names the game uses, mapped to the installed Debian fonts, and the classic colours.

#include <QColor>
#include <QFont>
#include <QString>

namespace platform {

namespace font {
inline const QString Brush = QStringLiteral("ＦＡ 隷書Ｍ");
inline const QString PGothic = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString Gothic = QStringLiteral("ＭＳ ゴシック");
inline const QString PMincho = QStringLiteral("ＭＳ Ｐ明朝");
} // namespace font

// Maps the four font names to the installed Debian fonts. Call once after the application object exists
// (desktop/ui.h installWindowFonts does it for windows).
void installFontSubstitutions();
// A font of a point size as the game's screens were laid out for: 96 dots to the inch.
QFont makeFont(const QString& family, double points, bool bold = false, bool italic = false);

// Colours of the classic 16-colour table.
QColor classicColour(int index);

} // namespace platform
