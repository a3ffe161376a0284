// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The moonlit graveyard palette shared by every picture: cold blue-green night colours, warm accents only
// for life (the hero's scarf, good charms) and for hell (the red king, cursed charms).
#include <QColor>

namespace art::pal {

inline constexpr QRgb outline = 0xFF0C0A16;

inline constexpr QRgb sky0 = 0xFF070818, sky1 = 0xFF0E1230, sky2 = 0xFF1A2050, sky3 = 0xFF2A3270;
inline constexpr QRgb moon0 = 0xFFFFF8DC, moon1 = 0xFFE8DEB0, moon2 = 0xFFC4B888;

// Grass is moonlit and the bare path dark, so the maze reads by brightness too, not by hue alone.
inline constexpr QRgb grass0 = 0xFF1A3C2C, grass1 = 0xFF265440, grass2 = 0xFF30644A, grass3 = 0xFF3E7856,
                      grass4 = 0xFF5C966A;
inline constexpr QRgb earth0 = 0xFF0B0807, earth1 = 0xFF110E0C, earth2 = 0xFF1E1814, earth3 = 0xFF30261F,
                      earth4 = 0xFF4A3C31;
inline constexpr QRgb stone0 = 0xFF252838, stone1 = 0xFF3C4258, stone2 = 0xFF59627E, stone3 = 0xFF7E88A6,
                      stone4 = 0xFFB0BAD2;
inline constexpr QRgb wood0 = 0xFF3A2A1E, wood1 = 0xFF5E4430, wood2 = 0xFF86684A;
inline constexpr QRgb reed0 = 0xFF3A4424, reed1 = 0xFF5E6C34, reed2 = 0xFF8E9A4C, reed3 = 0xFFC0C47A;

inline constexpr QRgb fire0 = 0xFF1C3C9C, fire1 = 0xFF3C78E0, fire2 = 0xFF7CC4FF, fire3 = 0xFFCCF0FF,
                      fire4 = 0xFFFFFFFF;
inline constexpr QRgb soul0 = 0xFF3A0C64, soul1 = 0xFF6C1CAC, soul2 = 0xFFA848E8, soul3 = 0xFFDCA0FF,
                      soul4 = 0xFFF8E4FF;
// the warp ring's jade light: its own hue, apart from the violet souls and the blue spirit fire
inline constexpr QRgb warp0 = 0xFF0C3A34, warp1 = 0xFF14705E, warp2 = 0xFF2AB08C, warp3 = 0xFF7CE8C0,
                      warp4 = 0xFFD8FFF0;
inline constexpr QRgb smoke0 = 0xFF3C4050, smoke1 = 0xFF6A7084, smoke2 = 0xFF9AA0B4, smoke3 = 0xFFD0D4E0;

inline constexpr QRgb red0 = 0xFF4A0810, red1 = 0xFF8C1420, red2 = 0xFFC82830, red3 = 0xFFF05040,
                      red4 = 0xFFFF9870;
inline constexpr QRgb gold0 = 0xFF6A4410, gold1 = 0xFFA87420, gold2 = 0xFFE0B030, gold3 = 0xFFFFE070,
                      gold4 = 0xFFFFF8C0;
inline constexpr QRgb skin0 = 0xFFB07868, skin1 = 0xFFE0B098, skin2 = 0xFFFCE0CC;
inline constexpr QRgb white = 0xFFFFFFFF, black = 0xFF000000;
inline constexpr QRgb yellow = 0xFFFFF000;

} // namespace art::pal
